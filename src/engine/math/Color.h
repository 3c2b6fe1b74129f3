/*
 * A plain colour value with conversion from hex and linear blending, usable in constant
 * expressions.
 */
#pragma once

#include <cstdint>

namespace vialmix {

/// An sRGB colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // For 0xFF8000, a shift of 8 leaves 0xFF80, the mask keeps 0x80, and 128 / 255 gives about
        // 0.502.
        const auto channel = [rgb](int shift) {
            return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// `t` is not clamped: 0.25 between 0 and 1 gives 0.25, but 1.5 gives 1.5.
constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

} // namespace vialmix
