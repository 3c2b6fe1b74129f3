/*
 * Adds two optional rules to a bottle: turning its contents over every few moves, and accepting a
 * single colour. A turn takes two signals with the same move number: FlipCantSelect raises
 * pendingTurns_ and so closes the bottle, then Flip reverses the stack and lowers the count once
 * the balls have arrived. Both setters go through HideFlipAndOne first, so a bottle has one kind
 * at a time.
 */
#include "ballsort/board/SpecialBottle.h"

#include <algorithm>

#include "ballsort/board/Ball.h"
#include "ballsort/board/Bottle.h"
#include "engine/tween/Tweens.h"
#include "platform/Reversed.h"
#include "ui/motion/Shake.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

constexpr TimerName kTurnedCall{"turned"};

/// Seconds.
constexpr float flipTime = 0.06f;
/// Under the foot of the bottle.
constexpr float kMarkerY = -296;
constexpr float kMarkerSide = 64;
constexpr Vec2 kFaintBallSize{104, 104};
constexpr Color kFaint = kWhite.withAlpha(0.18f);

} // namespace

void SpecialBottle::onEnable() {
    Flip.connect(this, &SpecialBottle::CheckFlip);
    FlipCantSelect.connect(this, &SpecialBottle::FlipCantSelectFuc);
    FlipUpdateImg.connect(this, &SpecialBottle::FlipUpdateImgFuc);
}

void SpecialBottle::onDisable() {
    for (Signal<int>* event : {&Flip, &FlipCantSelect, &FlipUpdateImg}) {
        event->disconnect(this);
    }
    HideFlipAndOne();
}

void SpecialBottle::HideFlipAndOne() {
    bottle_.bottleType = BottleType::none;
    // Must go together with the reset of pendingTurns_: a turnedCall left running would lower the
    // count to -1, and canSelect_flip would stay false.
    cancelAllInvokes();
    pendingTurns_ = 0;
    for (Handle<Node>* marker : {&flipObj, &oneObj_father}) {
        if (*marker) {
            std::exchange(*marker, {})->setActive(false).destroy();
        }
    }
}

void SpecialBottle::SetFlip(int moves) {
    HideFlipAndOne();
    bottle_.bottleType = BottleType::flip;
    // At least 1, because turnsAt and the marker divide by it.
    flipCount = std::max(moves, 1);
    flipObj = node().spawn("flipObj", [this](Node& marker) {
        theme::medallion(marker, "icons/swap", {-kMarkerSide / 2, kMarkerY}, kMarkerSide);
        flipTxt = theme::sceneLabel(marker, {}, {{kMarkerSide / 2, kMarkerY}, Vec2(kMarkerSide)},
                                    theme::kBodyFont);
    });
    FlipUpdateImgFuc(0);
}

void SpecialBottle::SetOne(int colour) {
    HideFlipAndOne();
    bottle_.bottleType = BottleType::one;
    // Set before the spawn, whose builder reads it.
    oneIndex = colour;
    oneObj_father = node().spawn("oneObj_father", [this](Node& marker) {
        theme::picture(marker, skinPictures::ball(0, oneIndex), {{0, kMarkerY}, Vec2(kMarkerSide)});
        SetOneBalls(marker);
    });
}

void SpecialBottle::SetOneBalls(Node& oneBallsObj) const {
    for (const Node* point : bottle_.points_ball) {
        theme::picture(oneBallsObj, skinPictures::ball(0, oneIndex), {{0, 0}, kFaintBallSize},
                       kFaint)
            .node()
            .setWorldPosition(point->worldPosition());
    }
}

// A wrong colour is refused with a shake, a turn in progress without one.
bool SpecialBottle::admit(int colour) {
    if (bottle_.bottleType == BottleType::one && colour != oneIndex) {
        glass_.ShakeAct();
        return false;
    }
    return canSelect_flip();
}

bool SpecialBottle::turnsAt(int move) const {
    // With flipCount 3, moves 3, 6 and 9 turn the bottle. Undoing move 3 sends the same number,
    // and a second reversal restores the old order.
    return bottle_.bottleType == BottleType::flip && move % flipCount == 0;
}

void SpecialBottle::FlipCantSelectFuc(int move) {
    if (turnsAt(move)) {
        ++pendingTurns_;
    }
}

// Needs a FlipCantSelect with the same number before it, or the count would end below 0.
void SpecialBottle::CheckFlip(int move) {
    if (turnsAt(move)) {
        turnOver();
        invoke(kTurnedCall, flipTime, [this] { --pendingTurns_; });
    }
}

void SpecialBottle::FlipUpdateImgFuc(int movesMade) {
    if (flipObj) {
        // With flipCount 3, four moves leave 3 - 1 = 2. After three moves it shows 3 again, never
        // 0.
        flipTxt->setText(std::to_string(flipCount - movesMade % flipCount));
    }
}

void SpecialBottle::turnOver() {
    // A copy, because the stack is cleared before the balls are pushed back.
    const std::vector<Ball*> held = bottle_.balls.GetEnumerator();
    bottle_.isThisUp = false;
    bottle_.balls.Clear();
    for (Ball* ball : Reversed(held)) {
        // Looked up before the push, while Length is still the index of the next free place. From
        // the bottom, A, B, C becomes C, B, A.
        const Node& place = *bottle_.points_ball[bottle_.balls.Length()];
        bottle_.balls.Push(ball);
        // Ends any lift or fall quietly, so the turn sets off no landing burst.
        ball->InitLm_BeginPlay();
        ball->startMotion(moveWorldTo(ball->node(), place.worldPosition(), flipTime));
    }
    // The former bottom ball is now on top and may still be hidden.
    bottle_.SetWh();
}

} // namespace vialmix
