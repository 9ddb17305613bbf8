#pragma once

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "platform/host/engine.h"

namespace spud {

inline constexpr double kFrameSeconds = 1.0 / 60;

/// Runs frames unmeasured, so that every list has grown to its size.
inline void WarmUp(Engine& engine, double seconds) {
    for (double time = 0; time < seconds; time += kFrameSeconds) engine.Frame(kFrameSeconds);
}

inline benchmark::Counter PerFrame(uint64_t total) {
    return {static_cast<double>(total), benchmark::Counter::kAvgIterations};
}

/// Runs a frame, and answers with the number of allocations in it.
inline uint64_t CountedFrame(Engine& engine) {
    const uint64_t before = AllocationCount();
    engine.Frame(kFrameSeconds);
    return AllocationCount() - before;
}

/// Runs one frame for each iteration, and reports the counter `allocations`.
inline void MeasureFrames(benchmark::State& state, Engine& engine) {
    uint64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) allocations += CountedFrame(engine);
    state.counters["allocations"] = PerFrame(allocations);
}

}  // namespace spud
