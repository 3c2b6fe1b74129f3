#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace vialmix {

/// The invitation to rate the game. Five stars lead to its store page.
class YaoQingPingJia : public Behaviour {
public:
    static constexpr int kMostStars = 5;

    /// The row that shakes.
    Node* allStar = nullptr;
    /// The lit stars, from the left.
    std::vector<Node*> stars;
    /// The stars chosen; 0 before the first tap.
    int starNum = 0;

    void ClickStar(int num);
    /// Submits the rating, or shakes the stars when none is chosen.
    void GoToGooglePlay();

private:
    void onStart() override { rest_ = allStar->localPosition(); }
    Routine action();

    Vec2 rest_{0, 0};
};

} // namespace vialmix
