#pragma once

#include <gmock/gmock.h>

#include "ballsort/GameManager.h"
#include "ballsort/board/BallBoard.h"
#include "core/state/GameState.h"
#include "engine/widgets/Image.h"
#include "platform/Preferences.h"
#include "support/CustomLevel.h"

namespace vialmix {

inline GameManager& ballGame() {
    return *GameManager::instance;
}

/// Counted from 1, in the level's order.
inline Bottle& bottleNumber(int number) {
    return *ballGame().board->shownBottles().at(number - 1);
}

/// A player who sits at a board of the test's own in the ball scene.
struct BallTable {
    explicit BallTable(std::vector<Tube> tubes, int level = kQuietLevel)
        : custom({std::move(tubes)}, {kNormalLevels, level}),
          player(custom.options({kBallVersion}), Driver::kUsualSize) {
        player.bootAt(level);
    }

    CustomLevel custom;
    Player player;
};

/// Every ball is drawn on the place where the rules have it.
inline void expectBallsAtRest() {
    for (const Bottle* bottle : ballGame().board->shownBottles()) {
        for (int place = 0; place < bottle->balls.Length(); ++place) {
            const Vec2 drawn = bottle->balls[place]->img_bottom->node().worldPosition();
            const Vec2 wanted = bottle->points_ball[place]->worldPosition();
            EXPECT_NEAR(drawn.x, wanted.x, 0.1f) << "bottle " << bottle->index;
            EXPECT_NEAR(drawn.y, wanted.y, 0.1f) << "bottle " << bottle->index;
        }
    }
}

} // namespace vialmix
