// Marks the exported programming interface; everything else stays hidden.
#pragma once

#if defined(__GNUC__)
#define PELK_EXPORT __attribute__((visibility("default")))
#else
#define PELK_EXPORT
#endif
