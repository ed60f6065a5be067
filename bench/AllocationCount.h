// The number of operator new calls this thread has made in the benchmark binary.
#pragma once

#include <cstddef>

namespace pelk_bench {

std::size_t allocationCount() noexcept;

}  // namespace pelk_bench
