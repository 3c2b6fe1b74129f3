/*
 * Runs one bottle: its stack of balls, the lifting and lowering of the top one, and the crediting
 * of a completion. The stack holds the truth, and the balls' nodes are sent after it to the point
 * nodes. Two flags describe completion: full closes the bottle, while isFullBall records that it
 * was credited and drives the decoration in onUpdate. Static signals reach all enabled bottles at
 * once, so each bottle connects when enabled and disconnects when disabled.
 */
#include "ballsort/board/Bottle.h"

#include "ballsort/board/Ball.h"
#include "core/audio/ControlSound.h"
#include "economy/decor/ActBg_1.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Particles.h"
#include "platform/Log.h"
#include "ui/game/TimerNames.h"

namespace vialmix {
namespace {

constexpr float kLiftTime = 0.2f;
constexpr float moveToDownTime = 0.5f;
constexpr float kPlacementDelay = 0.03f;
constexpr int kUnknownColour = -1;

// The pose holds for the length of the flight; the end of the motion sets Stay, which after
// MoveDown counts as a landing.
void glide(Ball& ball, Lm_Move_Type pose, const Node& point, float time) {
    ball.SetMoveType(pose);
    ball.startMotion(moveWorldTo(ball.node(), point.worldPosition(), time)
                         .ease(Ease::Linear)
                         .onComplete(&ball, [&ball] { ball.SetMoveType(Lm_Move_Type::Stay); }));
}

} // namespace

// Bottles are reused between levels, so each showing starts with an empty stack and no moves under
// way.
void Bottle::onEnable() {
    balls = MyStack<Ball*>(kTubeCapacity);
    full = false;
    isThisUp = false;
    incoming = 0;
    mask->setActive(false);
    DownBall.connect(this, &Bottle::downball);
    SetAllBall.connect(this, &Bottle::SetAllBallFuc);
    HideFullActEvent.connect(this, &Bottle::HideFullAct);
    HideGz.connect(this, &Bottle::HideGzFct);
}

void Bottle::onDisable() {
    isFullBall = false;
    for (Signal<>* event : {&DownBall, &SetAllBall, &HideFullActEvent, &HideGz}) {
        event->disconnect(this);
    }
    cancelInvoke(kSetBallCall);
    removeDecoration();
}

// Polls isFullBall, so whoever changes the flag need not touch the decoration: the next update
// spawns or removes it.
void Bottle::onUpdate(float) {
    if (!isFullBall) {
        removeDecoration();
        return;
    }
    if (!g) {
        g = fullActParent->spawn("fullAct_new", fullAct_new);
    }
    // An extra bottle moves and shrinks the others.
    g->setScale(node().scale()).setWorldPosition(node().worldPosition());
}

void Bottle::removeDecoration() {
    if (g) {
        std::exchange(g, {})->setActive(false).destroy();
    }
}

Tube Bottle::tube() const {
    Tube colours;
    for (const Ball* ball : balls) {
        colours.push(ball->type());
    }
    return colours;
}

Tube Bottle::knownTube() const {
    Tube colours;
    for (const Ball* ball : balls) {
        // The top ball counts as known even if still marked hidden. Two hidden balls under a top
        // of colour 3 give -1, -1, 3.
        colours.push(ball->IsWh() && ball != balls.peek() ? kUnknownColour : ball->type());
    }
    return colours;
}

void Bottle::Select() {
    // Must come before isThisUp is set. This bottle hears the signal too and would otherwise drop
    // the ball it is about to lift.
    DownBall.emit();
    isThisUp = true;
    ControlSound::instance->PlaySoundLmUp();
    glide(*balls.peek(), Lm_Move_Type::MoveUp, *point_up, kLiftTime);
}

void Bottle::downball() {
    // Clearing the flag in the test makes a second call do nothing.
    if (std::exchange(isThisUp, false) && !balls.IsEmpty()) {
        ControlSound::instance->PlaySoundLmDown();
        glide(*balls.peek(), Lm_Move_Type::MoveDown, *points_ball[balls.Length() - 1],
              moveToDownTime);
    }
}

void Bottle::MoveInBallOver() {
    landed.emit();
    // With several moves on their way in, only a landing that finds incoming at 0 can complete the
    // bottle. The test of full keeps it from being credited twice.
    if (full || !canSelect() || !CheckFull()) {
        return;
    }
    isFullBall = true;
    scored.emit(*this, 1);
    for (Ball* ball : balls) {
        ball->SetIsWh(false);
    }
    full = true;
    mask->setActive(true);
    ControlSound::instance->Tip();
    FullAct();
}

void Bottle::FullAct() const {
    fullActs->play();
    ControlSound::instance->PlaySoundLmFull();
    if (ActBg_1::instance) {
        ActBg_1::instance->BoomAct();
    }
    completed.emit();
}

void Bottle::MoveOutBall() {
    // A bottle that was complete from the start has full but not isFullBall, so no score is taken
    // back for it.
    if (std::exchange(isFullBall, false)) {
        scored.emit(*this, -1);
    }
    full = false;
    mask->setActive(false);
}

void Bottle::SetWh() const {
    if (!balls.IsEmpty() && balls.peek()->IsWh()) {
        balls.peek()->SetIsWh(false);
    }
}

void Bottle::SetAllBallFuc() {
    invoke(kSetBallCall, kPlacementDelay, &Bottle::SetBall);
}

void Bottle::SetBall() {
    for (int position = 0; position < balls.Length(); ++position) {
        balls[position]->putAt(points_ball[position]->worldPosition());
    }
    if (isThisUp) {
        // The loop has just put the lifted ball on its rest place too, so this must follow it. A
        // set isThisUp requires a ball in the stack.
        balls.peek()->putAt(point_up->worldPosition());
    }
}

void Bottle::FirstSetBallAct(bool isWh) {
    if (isWh) {
        SetWhBegin();
    } else {
        for (Ball* ball : balls) {
            ball->SetIsWh(false);
        }
    }
    SetBall();
}

void Bottle::SetWhBegin() const {
    if (balls.IsEmpty()) {
        return;
    }
    logError("SetWhBegin");
    for (Ball* ball : balls) {
        if (ball == balls.peek()) {
            ball->SetIsWhFirst(false);
        } else {
            ball->SetIsWh(true);
        }
    }
}

} // namespace vialmix
