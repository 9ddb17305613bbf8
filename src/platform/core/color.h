/*
 * Does colour arithmetic on float channels, which Pack finally turns into bytes for vertices.
 * Nothing before Pack clamps, so a channel may pass 1 on the way.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace spud {

/// An sRGB colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color Hex(uint32_t rgb) {
    // For 0xE8453C, shifting by 16 leaves 0xE8, which is 232, and so red is about 0.91.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), 1};
}

// `t` is not clamped: outside 0..1 the result runs past either end.
constexpr Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White underneath, so that mixing kWhite halfway to it gives {1, 1, 1, 0.5} without darkening.
inline constexpr Color kClear{1, 1, 1, 0};

/// A colour as vertices carry it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

constexpr Color32 Pack(Color color) {
    const auto byte = [](float v) {
        // Clamping first keeps the cast within a byte; 0.5 becomes 127.5 and rounds to 128.
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace spud
