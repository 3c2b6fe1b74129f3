#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "engine/math/Color.h"

namespace vialmix::palette {

/// The colours of water and balls are numbered from 1 to this.
inline constexpr int kColorCount = 12;

inline constexpr std::array<Color, kColorCount> kGameColors{
    Color::hex(0xE5383B), Color::hex(0xFF8C1A), Color::hex(0xFFE03D), Color::hex(0x9BE33A),
    Color::hex(0x14934B), Color::hex(0x35E0D8), Color::hex(0x2D8CFF), Color::hex(0x4B35C9),
    Color::hex(0xCF4FE8), Color::hex(0xFFA3C4), Color::hex(0x8A5632), Color::hex(0xD5DBE6)};

/// Text and icons on panels and on light backgrounds.
inline constexpr Color kInk = Color::hex(0x2A2360);
/// Captions and links on panels.
inline constexpr Color kSoftInk = Color::hex(0x5A5390);
/// Captions on dark plates.
inline constexpr Color kMist = Color::hex(0xDDD8FF);
inline constexpr Color kPaper = Color::hex(0xF6F4FF);
inline constexpr Color kLavender = Color::hex(0xDAD4F7);
inline constexpr Color kNight = Color::hex(0x17153F);
inline constexpr Color kPurple = Color::hex(0x6C5AE8);
inline constexpr Color kBlue = Color::hex(0x2B70DB);
inline constexpr Color kMagenta = Color::hex(0xB638CF);
inline constexpr Color kGreen = Color::hex(0x12813F);
inline constexpr Color kGold = Color::hex(0xFFC53D);
inline constexpr Color kRed = Color::hex(0xD62F3B);
/// Rays, halos and sparkles.
inline constexpr Color kSunlight = Color::hex(0xFFE9A8);
inline constexpr Color kTextShadow = kNight.withAlpha(0.35f);
/// What dims the screen behind a dialog.
inline constexpr Color kBackdrop = Color::hex(0x080620, 0.72f);

/// Colour `number`, from 1; a number out of range gives the nearest colour.
constexpr Color gameColor(int number) {
    return kGameColors[static_cast<std::size_t>(std::clamp(number, 1, kColorCount) - 1)];
}

/// The tint that makes the emblem of colour `number` stand out on that colour.
constexpr Color emblemTint(int number) {
    constexpr float kBright = 0.58f;
    const Color color = gameColor(number);
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return brightness > kBright ? kNight.withAlpha(0.55f) : kWhite.withAlpha(0.7f);
}

/// The white 96x96 picture of the emblem of colour `number`.
inline std::string emblemPicture(int number) {
    return "emblems/" + std::to_string(std::clamp(number, 1, kColorCount));
}

} // namespace vialmix::palette
