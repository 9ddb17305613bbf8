/*
 * Counts heap requests by sending the global `new` and the allocation hooks of Bullet and Detour
 * through one function.
 */
#include "allocations.h"

#include <LinearMath/btAlignedAllocator.h>
#include <recastnavigation/DetourAlloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace spud {
namespace {

std::atomic<uint64_t> allocationCount{0};

void* CountedAllocate(size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    // `malloc(0)` may return null, which `operator new` would take for a failure.
    return std::malloc(size > 0 ? size : 1);
}

// Initialising this constant installs the hooks without a call from the benchmarks.
[[maybe_unused]] const bool librariesAreCounted = [] {
    btAlignedAllocSetCustom(CountedAllocate, std::free);
    dtAllocSetCustom([](size_t size, dtAllocHint) { return CountedAllocate(size); }, std::free);
    return true;
}();

}  // namespace

uint64_t AllocationCount() { return allocationCount; }

}  // namespace spud

void* operator new(size_t size) {
    if (void* memory = spud::CountedAllocate(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }
