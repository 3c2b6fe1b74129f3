/*
 * Deals a level onto pooled bottles and balls and reads the position back from the bottles'
 * stacks. Loading first parks the balls and makes the group transparent, then shows the bottles,
 * then fills their stacks without moving a ball. Positions come later, when FirstSetBall or
 * placeBalls has each shown bottle put its stack on its points.
 */
#include "ballsort/board/BallBoard.h"

#include <algorithm>

#include "ballsort/board/SpecialBottle.h"
#include "core/skins/SkinCtr.h"
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {
namespace {

constexpr BoardSizes kSizes{{
    {5, -170, -70, 1.2f, 110},
    {10, -170, -70, 1.2f, 471},
    {12, -100, -50, 1.1f, 471},
    {14, -70, -95, 0.97f, 471},
    {kMaxTubes, -70, -95, 0.84f, 471},
}};
constexpr float kBallScale = 1.2f * BottlePlaces::kBottleScale;

/// Where a ball waits, off the canvas.
constexpr Vec2 ball_p{-2000, 0};
constexpr float kFadeInTime = 0.18f;

} // namespace

void BallBoard::onWake() {
    SkinCtr::instance->afterChangeBottleSkin.connect(this, [] { Bottle::SetAllBall.emit(); });
}

std::vector<Bottle*> BallBoard::shownBottles() const {
    return places.inOrder(bottles);
}

Board BallBoard::position() const {
    Board board;
    for (const Bottle* bottle : shownBottles()) {
        board.tubes.push_back(bottle->tube());
    }
    return board;
}

// Asks for full rather than CheckFull, since a stack can already be complete while its last ball
// is still flying.
bool BallBoard::isSolved() const {
    return std::ranges::all_of(shownBottles(), [](const Bottle* bottle) {
        return bottle->full || bottle->balls.IsEmpty();
    });
}

void BallBoard::LoadLevel(const Cells& data) {
    ResetBoardObjects();
    EnableBottle(static_cast<int>(data.size()));
    AddBallToBottle(data);
}

void BallBoard::ResetBoardObjects() {
    // A fade still running from FirstSetBall would otherwise raise the alpha again.
    killTweens(*group);
    group->setAlpha(0);
    for (Ball* ball : AllBalls) {
        ball->node().setActive(false).setPosition(ball_p);
    }
}

void BallBoard::EnableBottle(int count) {
    places.show(count);
    for (Bottle* bottle : shownBottles()) {
        bottle->special->HideFlipAndOne();
    }
}

void BallBoard::AddBallToBottle(const Cells& data) {
    std::array<int, kMaxColours> ballsCount{};
    // Advances in step with the shown bottles, so data needs a list for each of them.
    auto cells = data.begin();
    for (Bottle* bottle : shownBottles()) {
        for (const int colour : *cells++) {
            if (colour >= 0) {
                // The second ball of colour 2 is 2 * 4 + 1 = 9. A level may hold four of a colour
                // at most: a fifth of colour 0 would take index 4, which belongs to colour 1.
                Ball* ball = AllBalls.at(colour * Ball::kPerColour + ballsCount.at(colour)++);
                ball->node().setActive(true);
                bottle->balls.Push(ball);
            }
        }
        // A bottle that starts complete cannot be lifted, so no landing would ever credit it.
        bottle->full = bottle->CheckFull();
        bottle->IsCloseMask();
    }
    SkinCtr::instance->ChangeBallSkin.emit();
}

void BallBoard::FirstSetBall(bool isWh) const {
    for (Bottle* bottle : shownBottles()) {
        // Relies on full from AddBallToBottle: a bottle that starts complete hides nothing.
        bottle->FirstSetBallAct(isWh && !bottle->full);
    }
    fadeTo(group, 1, kFadeInTime);
}

void BallBoard::placeBalls() const {
    for (Bottle* bottle : shownBottles()) {
        bottle->SetBall();
    }
    group->setAlpha(1);
}

void BallBoard::SetBottleSize_four() {
    places.layOut(kSizes);
    for (Ball* ball : AllBalls) {
        ball->node().setScale(GetBallSize());
    }
}

float BallBoard::GetBallSize() const {
    return places.sizeIn(kSizes).factor * kBallScale;
}

} // namespace vialmix
