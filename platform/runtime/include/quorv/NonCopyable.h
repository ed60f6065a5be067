/*
 * Base that deletes copying for derived classes; its protected, non-virtual destructor prevents
 * deletion through this type.
 */
#pragma once

#include <quorv/Api.h>

namespace vusk::dravel::quorv {

class QUORV_API NonCopyable {
protected:
    NonCopyable() = default;
    ~NonCopyable() = default;

public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

}  // namespace vusk::dravel::quorv
