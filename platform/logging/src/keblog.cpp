/*
 * Turns fatal records and trace messages into log records and sends each to one sink. The C
 * functions build a heap object, and the matching log call adds the call site, frees the object
 * and passes the result to deliver. That writes to the newest live Capture, or to stderr when
 * there is none. One sink mutex guards the chain of captures, the trace override and the output.
 */
#include <keblog/capture.h>
#include <keblog/keblog.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

struct keb_zem_record {
    int constant;
    int code;
    std::string message;
};

struct keb_trc_message {
    std::string text;
};

namespace keblog {

struct Capture::State {
    mutable std::mutex mutex;
    std::vector<Record> records;
};

namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

// Returns a reference so that callers can replace the head of the chain; hold sinkMutex while
// using it.
Capture*& currentCapture() {
    static Capture* capture = nullptr;
    return capture;
}

// A negative value means no override is set.
int& traceOverride() {
    static int level = -1;
    return level;
}

// The variable is read once, at the first call, so later changes to it have no effect. Unset or
// non-numeric text gives 0, which turns tracing off.
int environmentTraceLevel() {
    static const int level = [] {
        const char* text = std::getenv("KEB_TRACE_LEVEL");
        return text ? std::atoi(text) : 0;
    }();
    return level;
}

}  // namespace

Record atCallSite(Record::Kind kind, const char* file, int line, const char* function, const char* component) {
    Record record;
    record.kind = kind;
    record.file = file ? file : "";
    record.line = line;
    record.function = function ? function : "";
    record.component = component ? component : "";
    return record;
}

// Locks the sink first and the capture's state second; keep that order in new code to avoid
// deadlock. Holding the sink lock throughout also keeps the capture from being unlinked during the
// append.
void deliver(Record record) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (Capture* capture = currentCapture()) {
        std::lock_guard<std::mutex> stateLock(capture->state_->mutex);
        capture->state_->records.push_back(std::move(record));
        return;
    }
    const char* kind = record.kind == Record::Kind::Fatal ? "FATAL" : "TRACE";
    std::fprintf(stderr, "%s:%d: %s: %s %s %d: %s\n", record.file.c_str(), record.line,
                 record.function.c_str(), kind, record.component.c_str(), record.code,
                 record.message.c_str());
}

Capture::Capture() : previous_(nullptr), state_(new State) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    previous_ = currentCapture();
    currentCapture() = this;
}

Capture::~Capture() {
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        // Walks the links rather than just popping the head, because captures may end out of
        // order. With A, B, C created in turn, destroying B makes C's previous_ point to A.
        Capture** link = &currentCapture();
        while (*link && *link != this) link = &(*link)->previous_;
        if (*link) *link = previous_;
    }
    delete state_;
}

std::vector<Record> Capture::records() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->records;
}

std::vector<std::string> Capture::messages() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    std::vector<std::string> out;
    out.reserve(state_->records.size());
    for (const Record& r : state_->records) out.push_back(r.message);
    return out;
}

std::size_t Capture::size() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->records.size();
}

void Capture::clear() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->records.clear();
}

void SetTraceLevel(int level) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    traceOverride() = level;
}

}  // namespace keblog

extern "C" {

keb_zem_t keb_zem_fatal(int constant, int code, const char* format, ...) {
    auto* record = new keb_zem_record{constant, code, {}};
    if (format) {
        va_list args;
        va_start(args, format);
        va_list again;
        // The measuring call uses up args, so the second pass needs its own copy.
        va_copy(again, args);
        const int length = std::vsnprintf(nullptr, 0, format, args);
        va_end(args);
        if (length > 0) {
            // The extra character is room for the terminator, cut off again below: "%d" with 42
            // gives length 2, a buffer of 3, then a message of 2.
            record->message.resize(static_cast<std::size_t>(length) + 1);
            std::vsnprintf(&record->message[0], record->message.size(), format, again);
            record->message.resize(static_cast<std::size_t>(length));
        }
        va_end(again);
    }
    return record;
}

void keb_zem_log(const char* file, int line, const char* function, const char* component,
                 keb_zem_t record) {
    if (!record) return;
    keblog::Record out = keblog::atCallSite(keblog::Record::Kind::Fatal, file, line, function, component);
    out.constant = record->constant;
    out.code = record->code;
    out.message = std::move(record->message);
    delete record;
    keblog::deliver(std::move(out));
}

int trace_enabled(int level) {
    int configured;
    {
        std::lock_guard<std::mutex> lock(keblog::sinkMutex());
        configured = keblog::traceOverride();
    }
    if (configured < 0) configured = keblog::environmentTraceLevel();
    // With 2 configured, levels 1 and 2 are on and 3 is off; with 0, every level is off, even 0 or
    // below.
    return configured > 0 && level <= configured ? 1 : 0;
}

keb_trc_t keb_trc_msg(const char* text) { return new keb_trc_message{text ? text : ""}; }

void keb_trc_log(const char* file, int line, const char* function, const char* component,
                 keb_trc_t message) {
    if (!message) return;
    keblog::Record out = keblog::atCallSite(keblog::Record::Kind::Trace, file, line, function, component);
    out.message = std::move(message->text);
    delete message;
    keblog::deliver(std::move(out));
}

}  // extern "C"
