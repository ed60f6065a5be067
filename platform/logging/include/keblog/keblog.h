/* Logging library: fatal records and trace messages. */
#ifndef KEBLOG_KEBLOG_H
#define KEBLOG_KEBLOG_H

#if defined(__GNUC__)
#define KEB_API __attribute__((visibility("default")))
#define KEB_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define KEB_API
#define KEB_PRINTF(fmt, args)
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct keb_zem_record* keb_zem_t;
typedef struct keb_trc_message* keb_trc_t;

/* Builds a fatal record from a constant, an error code and a printf-style message. */
KEB_API keb_zem_t keb_zem_fatal(int constant, int code, const char* format, ...) KEB_PRINTF(3, 4);

/* Emits a record with its call site and releases it. */
KEB_API void keb_zem_log(const char* file, int line, const char* function, const char* component,
                         keb_zem_t record);

/* Nonzero when tracing at this level is switched on (environment variable KEB_TRACE_LEVEL). */
KEB_API int trace_enabled(int level);

/* Builds a trace message from a text. */
KEB_API keb_trc_t keb_trc_msg(const char* text);

/* Emits a trace message with its call site and releases it. */
KEB_API void keb_trc_log(const char* file, int line, const char* function, const char* component,
                         keb_trc_t message);

#ifdef __cplusplus
}
#endif

#endif
