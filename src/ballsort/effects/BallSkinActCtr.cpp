/*
 * Fills the frame tables of the idle acts, one table for each colour of skin 0. Enabling loads the
 * plain set at once and schedules a second load, which settles on the plain or the contrast set.
 */
#include "ballsort/effects/BallSkinActCtr.h"

#include <fmt/core.h>

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"

namespace vialmix {
namespace {

constexpr TimerName kInitBallSkinCtCall{"InitBallSkin_Ct"};

constexpr int kFrameCount = 32;
constexpr float kReloadDelay = 0.5f;
constexpr int kFirstPlainLevel = 16;
constexpr std::string_view kPlainFrames = "BallAct/b";
constexpr std::string_view kContrastFrames = "BallAct/ct_b";

} // namespace

void BallSkinActCtr::onEnable() {
    instance = this;
    load(kPlainFrames);
    invoke(kInitBallSkinCtCall, kReloadDelay, &BallSkinActCtr::InitBallSkin_Ct);
}

void BallSkinActCtr::InitBallSkin_Ct() {
    const bool isContrast =
        ContrastTestCtr::instance->_contrastTestType_ball == ContrastTestType_Ball::contrast;
    // Level 15 is the last that can get the contrast frames.
    load(isContrast && GameState::storedLevel() < kFirstPlainLevel ? kContrastFrames
                                                                   : kPlainFrames);
}

void BallSkinActCtr::load(std::string_view prefix) {
    // Starting over with one empty skin lets a second load replace the tables instead of adding to
    // them.
    sprites.assign(1, {});
    for (int colour = 0; colour < skinPictures::kColourCount; ++colour) {
        sprites[0].emplace_back(kFrameCount, [=](int frame) {
            // With the plain prefix, colour 3 and frame 7 give "BallAct/b0/3/00000_00007".
            const std::string own = fmt::format("{}0/{}/00000_{:05}", prefix, colour, frame);
            return Sprite::exists(own) ? own : skinPictures::ball(0, colour);
        });
    }
}

} // namespace vialmix
