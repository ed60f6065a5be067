// Replaces the global operator new and delete of the benchmark binary so that allocations can be counted.
// The count is per thread, which keeps it free of locks and atomics.
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

namespace pelk_bench {

std::size_t allocationCount() noexcept { return allocations; }

}  // namespace pelk_bench

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
