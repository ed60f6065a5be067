// Interprocess-call runtime: export macro.
#pragma once

#if defined(__GNUC__)
#define QUORV_API __attribute__((visibility("default")))
#else
#define QUORV_API
#endif
