#include "ballsort/board/BallBoard.h"

#include <algorithm>

#include "core/skins/SkinCtr.h"
#include "core/state/ContrastTestCtr.h"
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {
namespace {

struct BoardSize {
    int mostBottles;
    /// Of the rows, in the contrast group of the bottle test and in the others.
    float contrastSpacing;
    float otherSpacing;
    float factor;
    float firstRowY;
};

constexpr std::array<BoardSize, 5> kSizes{{
    {5, -170, -70, 1.2f, 110},
    {10, -170, -70, 1.2f, 471},
    {12, -100, -50, 1.1f, 471},
    {14, -70, -95, 0.97f, 471},
    {kMaxTubes, -70, -95, 0.84f, 471},
}};
constexpr float kBottleScale = 0.8f;
constexpr float kBallScale = 1.2f * kBottleScale;

/// Where a ball waits, off the canvas.
constexpr Vec2 ball_p{-2000, 0};
constexpr float kFadeInTime = 0.18f;

const BoardSize& sizeFor(int bottleCount) {
    return *std::ranges::lower_bound(kSizes, bottleCount, {}, &BoardSize::mostBottles);
}

} // namespace

void BallBoard::onWake() {
    SkinCtr::instance->afterChangeBottleSkin.connect(this, [] { Bottle::SetAllBall.emit(); });
}

std::vector<Bottle*> BallBoard::shownBottles() const {
    std::vector<Bottle*> shown;
    for (const int place : places.shown()) {
        shown.push_back(bottles[place]);
    }
    return shown;
}

Board BallBoard::position() const {
    Board board;
    for (const Bottle* bottle : shownBottles()) {
        board.tubes.push_back(bottle->tube());
    }
    return board;
}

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
    killTweens(*group);
    group->setAlpha(0);
    for (Ball* ball : AllBalls) {
        ball->node().setActive(false).setPosition(ball_p);
    }
}

void BallBoard::EnableBottle(int count) {
    places.show(count);
    for (Bottle* bottle : shownBottles()) {
        bottle->HideFlipAndOne();
    }
}

void BallBoard::AddBallToBottle(const Cells& data) {
    std::array<int, kMaxColours> ballsCount{};
    auto cells = data.begin();
    for (Bottle* bottle : shownBottles()) {
        for (const int colour : *cells++) {
            if (colour >= 0) {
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

void BallBoard::FirstSetBall(bool isWh) {
    for (Bottle* bottle : shownBottles()) {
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
    const BoardSize& size = sizeFor(places.bottleCount());
    const bool isContrast =
        ContrastTestCtr::instance->_contrastTestType_bottle == ContrastTestType_Bottle::contrast;
    places.layOut(isContrast ? size.contrastSpacing : size.otherSpacing, size.factor * kBottleScale,
                  size.firstRowY);
    for (Ball* ball : AllBalls) {
        ball->node().setScale(GetBallSize());
    }
}

float BallBoard::GetBallSize() const {
    return sizeFor(places.bottleCount()).factor * kBallScale;
}

} // namespace vialmix
