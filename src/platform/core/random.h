#pragma once

#include <cstdint>

#include "platform/core/ambient.h"

namespace spud {

/// A small generator that gives the same numbers on every host, which the standard distributions do not.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// From [min, max); `min` when the range is empty.
    int Int(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<uint64_t>(int64_t{max} - min);
        return static_cast<int>(min + static_cast<int64_t>(Next() % span));
    }
    /// From [min, max].
    float Float(float min, float max) {
        constexpr uint32_t kSteps = (1u << 24) - 1;
        return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
    }

private:
    /// SplitMix64.
    uint64_t Next() {
        uint64_t z = state += 0x9E3779B97F4A7C15u;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    uint64_t state;
};

/// The stream that the rules draw from. What is only for the eye keeps a Random of its own, so that
/// changing an effect does not change a seeded run.
class GameRandom : public Random, public Ambient<GameRandom> {
public:
    using Random::Random;
};

inline Random& Rng() { return GameRandom::Current(); }

}  // namespace spud
