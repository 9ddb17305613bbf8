#pragma once

#include <cstdint>

namespace spud {

/// How often this program has asked for heap memory so far, through `new`, Bullet or Detour.
uint64_t AllocationCount();

}  // namespace spud
