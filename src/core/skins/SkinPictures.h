#pragma once

#include <string>
#include <string_view>

// The names of all pictures in the skin registry's tables. Colours count from 0.

namespace vialmix::skinPictures {

inline constexpr int kBallSkinCount = 8;
inline constexpr int kBottleSkinCount = 8;
inline constexpr int kBackgroundCount = 7;
inline constexpr int kOverlayCount = 8;
inline constexpr int kColourCount = 12;
inline constexpr int kMotionFrameCount = 5;
inline constexpr int kAvatarCount = 18;
inline constexpr int kBattleTierCount = 8;

inline constexpr std::string_view kHiddenBall = "balls/hidden";
inline constexpr std::string_view kCoinBottle = "bottles/bonus/four";
inline constexpr std::string_view kCoinBottleLight = "bottles/bonus/four_light";

inline std::string ball(int skin, int colour) {
    return "balls/" + std::to_string(skin) + '/' + std::to_string(colour + 1);
}

/// The upper layer of a moving ball.
inline std::string glint(int frame) {
    return "twinkle/glint/" + std::to_string(frame);
}

/// `variant` is "three", "four" or "five", with "_light" for the highlight.
inline std::string bottle(int skin, std::string_view variant) {
    return "bottles/" + std::to_string(skin) + '/' + std::string(variant);
}

inline std::string overlay(int id) {
    return "overlays/" + std::to_string(id);
}

inline std::string background(int id) {
    return "backgrounds/bg_" + std::to_string(id);
}

inline std::string coinBall(int colour) {
    return "balls/coin/" + std::to_string(colour + 1);
}

inline std::string coinScore(int colour) {
    return "balls/score/" + std::to_string(colour + 1);
}

inline std::string water(int colour) {
    return "balls/water/" + std::to_string(colour + 1);
}

inline std::string avatar(int index) {
    return "avatars/" + std::to_string(index);
}

/// `index` is the tier less one.
inline std::string battleButton(int index) {
    return "battle/button/" + std::to_string(index + 1);
}

} // namespace vialmix::skinPictures
