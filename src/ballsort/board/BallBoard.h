#pragma once

#include <array>
#include <vector>

#include "ballsort/board/Ball.h"
#include "ballsort/board/Bottle.h"
#include "ballsort/shared/BottlePlaces.h"

namespace vialmix {

class CanvasGroup;

/// The sixteen bottles and the pool of balls. A level only shows, hides, moves and scales them.
class BallBoard : public Behaviour {
public:
    /// A colour from 0, or -1, for each place of each bottle, bottom first.
    using Cells = std::vector<std::vector<int>>;

    BottlePlaces places;
    /// By place.
    std::array<Bottle*, kMaxTubes> bottles{};
    /// By pool index, which groups them by colour.
    std::array<Ball*, kMaxColours * Ball::kPerColour> AllBalls{};
    CanvasGroup* group = nullptr;

    /// The bottles in use, in the level's order.
    std::vector<Bottle*> shownBottles() const;
    Board position() const;
    /// Every ball lies in a bottle that is complete, and has landed there.
    bool isSolved() const;

    /// Shows and fills the bottles. The board stays invisible until `FirstSetBall`.
    void LoadLevel(const Cells& data);
    /// Puts the balls of a new level on their places.
    void FirstSetBall(bool isWh) const;
    /// Puts the balls on their places again, after a new layout.
    void placeBalls() const;
    /// Spaces and scales bottles and balls for the number of bottles.
    void SetBottleSize_four();
    float GetBallSize() const;

private:
    void onWake() override;

    void ResetBoardObjects();
    void EnableBottle(int count);
    void AddBallToBottle(const Cells& data);
};

} // namespace vialmix
