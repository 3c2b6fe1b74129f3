#pragma once

#include <vector>

#include "challenges/battle/BattleCtr.h"

namespace vialmix {

/// Lights as many of a badge's stars as its profile has, each time the badge is shown.
class RankObj : public Behaviour {
public:
    std::vector<Node*> stars;
    /// The badge is the opponent's.
    bool isAi = false;

private:
    void onEnable() override {
        const int earned = BattleCtr::instance->profile(isAi).rung().stars;
        for (int i = 0; i < std::ssize(stars); ++i) {
            stars[i]->setActive(i < earned);
        }
    }
};

} // namespace vialmix
