/*
 * Draws one ball in layers and animates it as it rises, falls, lands and rests. The lower picture
 * is placed by onLayout from the ball's own position and scale, so code that moves or reshapes the
 * ball has to request a layout. SetMoveType picks the pose and keeps a single routine stepping
 * through the frames until the pose is Stay. The travel itself is a tween handed to startMotion,
 * while putAt ends it and sets the ball down at once. The frames are copied from SkinCtr at each
 * change of skin.
 */
#include "ballsort/board/Ball.h"

#include "core/audio/AudioSource.h"
#include "core/audio/ControlSound.h"
#include "core/skins/SkinCtr.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {
namespace {

constexpr TimerName kAnimateRoutine{"animate"};

constexpr int kFrameCount = skinPictures::kMotionFrameCount;
/// Seconds for each frame of a rising and of a falling ball.
constexpr float fps_time = 1.0f / 150;
// About two and a half times the 1/150 of a rising frame, so a fall plays its frames more slowly.
constexpr float fps_time_down = 0.017f;
constexpr float kRevealTime = 0.6f;

constexpr float kFlightStretch = 0.06f;
constexpr float kLandingSquash = 0.14f;
constexpr float kSquashTime = 0.25f;

} // namespace

void Ball::onWake() {
    SkinCtr::instance->ChangeBallSkin.connect(this, &Ball::takeSkin);
}

void Ball::onEnable() {
    // Without this reset, SetIsWh would ignore the first mark given to a ball that is enabled
    // again.
    isFirstSetWh = false;
    showMark(false);
    InitLm_BeginPlay();
    img_bottom->node().setActive(true);
}

void Ball::onDisable() {
    motion_.kill();
    img_bottom->node().setActive(false);
}

// Layout comes after the tweens, so the lower layer never lags a frame behind.
void Ball::onUpdate(float) {
    if (motion_.isActive()) {
        requestLayout();
    }
}

void Ball::onLayout() {
    const float squash = moveType == Lm_Move_Type::Stay ? squash_ : -kFlightStretch;
    // The width changes by half as much as the height: a flight at -0.06 gives 0.97 by 1.06, and a
    // landing at 0.14 starts at 1.07 by 0.86.
    const Vec2 shape{1 + squash / 2, 1 - squash};
    // A squashed ball keeps its foot on the ball below.
    const float sink = std::max(squash, 0.0f) * node().size().y * node().scale().y / 2;
    // Scaling works about the centre, so the picture drops by half the height it loses: 7 for a
    // ball 100 high squashed by 0.14. A stretch has a negative squash, which max turns into no
    // drop.
    img_bottom->node()
        .setScale(node().scale() * kLowerLayerScale * shape)
        .setWorldPosition(node().worldPosition() - Vec2(0, sink));
}

void Ball::takeSkin() {
    const SkinCtr& skins = *SkinCtr::instance;
    const SpriteTable lower = skins.GetLmActArr(type());
    const SpriteTable upper = skins.GetLmActArr_top(type());
    for (int frame = 0; frame < kFrameCount; ++frame) {
        // In a bonus level every lower frame is the same coin, so only the upper layer moves.
        lowerFrames_[frame] = skins.isBonusLevel ? skins.coinSprites[type()] : lower[frame];
        upperFrames_[frame] = upper[frame];
    }
    // Passes the present state of the extra layer back in, so a change of skin does not hide it on
    // a ball that is held up.
    SetLmStay(img_bottom_withtop->node().active());
}

void Ball::showFrame(int frame) {
    img_bottom->setSprite(lowerFrames_[frame]);
    img_top->setSprite(upperFrames_[frame]);
}

bool Ball::IsWh() const {
    return isWh && !SkinCtr::instance->isBonusLevel;
}

// Opening a marked ball fades its mark away. Otherwise only the first call after enabling counts,
// and sets the mark at once; a later call cannot hide an open ball again. SetIsWhFirst sets the
// mark regardless of this.
void Ball::SetIsWh(bool hidden) {
    if (isWh && !hidden) {
        isWh = false;
        img_bottom->setAlpha(1);
        fadeTo(img_wh, 0, kRevealTime);
    } else if (!isFirstSetWh) {
        isFirstSetWh = true;
        showMark(hidden);
    }
}

void Ball::SetIsWhFirst(bool hidden) {
    showMark(hidden);
    SetLmStay(false);
}

void Ball::showMark(bool hidden) {
    isWh = hidden;
    // A fade still running from a reveal would overwrite the alpha set below.
    killTweens(*img_wh);
    img_wh->setAlpha(IsWh() ? 1 : 0);
    // The corners of a skin that is not round would give the colour away.
    img_bottom->setAlpha(IsWh() ? 0 : 1);
}

void Ball::SetMoveType(Lm_Move_Type pose) {
    if (pose != Lm_Move_Type::Stay) {
        upMove = pose == Lm_Move_Type::MoveUp;
        if (!upMove) {
            img_bottom_withtop->node().setActive(false);
        }
    } else if (moveType == Lm_Move_Type::MoveUp) {
        SetLmStay(true);
    } else if (moveType == Lm_Move_Type::MoveDown) {
        land();
    }
    act_lm_i = 0;
    // Changed only after the branches above, which need the old pose: Stay after MoveDown lands
    // with particles and sound, Stay after MoveUp keeps the extra layer on, and Stay after Stay
    // does neither.
    moveType = pose;
    BeginAct();
    requestLayout();
}

void Ball::land() {
    SetLmStay(false);
    particle_down->play();
    PlaySound();
    tweenValue(this, kLandingSquash, 0, kSquashTime, [this](float squash) {
        squash_ = squash;
        requestLayout();
    }).ease(Ease::OutBack);
}

void Ball::SetLmStay(bool isNeedBottomWithTop) {
    img_bottom_withtop->setSprite(lowerFrames_[0]).node().setActive(isNeedBottomWithTop);
    showFrame(0);
}

void Ball::InitLm_BeginPlay() {
    SetLmStay(false);
    moveType = Lm_Move_Type::Stay;
}

void Ball::startMotion(Tween motion) {
    // The old tween is killed as the new one takes its place, so two do not pull the ball at once.
    std::exchange(motion_, motion).kill();
    requestLayout();
}

void Ball::putAt(Vec2 position) {
    // A tween left running would carry the ball away from its new place. The reset that follows
    // goes to Stay without the effects of a landing.
    motion_.kill();
    InitLm_BeginPlay();
    node().setWorldPosition(position).moveToFront();
    requestLayout();
}

void Ball::PlaySound() const {
    if (ControlSound::instance->sound) {
        sound_downOver->Stop();
        sound_downOver->Play();
    }
}

void Ball::BeginAct() {
    // A running routine reads the pose afresh at each step, so it follows a new pose by itself. A
    // second one would advance the shared frame counter too and double the speed.
    if (!hasRoutine(kAnimateRoutine)) {
        startRoutine(kAnimateRoutine, animate());
    }
}

Routine Ball::animate() {
    // Tested before a frame is drawn, so after a change to Stay the resting frame set by SetLmStay
    // is left in place.
    while (moveType != Lm_Move_Type::Stay) {
        act_lm_i = (act_lm_i + 1) % kFrameCount;
        // A rise plays the frames backwards: were there 10, it would show 8, 7, 6 where a fall
        // shows 1, 2, 3.
        showFrame(upMove ? kFrameCount - 1 - act_lm_i : act_lm_i);
        co_await seconds(upMove ? fps_time : fps_time_down);
    }
}

} // namespace vialmix
