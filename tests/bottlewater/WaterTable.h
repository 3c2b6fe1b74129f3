#pragma once

#include <gmock/gmock.h>

#include "bottlewater/GameManager_Water.h"
#include "bottlewater/play/WaterPours.h"
#include "core/state/GameState.h"
#include "platform/Preferences.h"
#include "support/CustomLevel.h"

namespace vialmix {

inline constexpr const char* kOwnTrack = "water_group=3";
inline constexpr const char* kTakingTurns = "water_group=4";
inline constexpr const char* kBottlesOnly = "water_group=5";

inline GameManager_Water& bottleGame() {
    return *GameManager_Water::instance;
}

/// Counted from 1, in the level's order.
inline Bottle_Water& waterBottle(int number) {
    return *bottleGame().board.shownBottles().at(number - 1);
}

/// A player who sits at a board of the test's own in the bottle game.
struct WaterTable {
    explicit WaterTable(std::vector<Tube> tubes)
        : custom({std::move(tubes)}), player(custom.options({kBottlesOnly}), Driver::kUsualSize) {
        player.bootAt(kQuietLevel);
    }

    /// Returns as the pour starts.
    void startPour(int from, int to) {
        ASSERT_TRUE(player.tube(from));
        ASSERT_TRUE(player.tube(to));
    }

    CustomLevel custom;
    Player player;
};

} // namespace vialmix
