/*
 * Carries out the developer buttons by acting directly on the saved state, the current game or its
 * views. Only the level jump has input to check.
 */
#include "ui/game/TestControls.h"

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "platform/Platform.h"
#include "platform/Strings.h"
#include "ui/game/Game.h"
#include "ui/views/GameDiedCtr.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix::testControls {

void TestAddCoin() {
    constexpr int kCoins = 300;
    GameState::coin.ChangeValue(kCoins);
}

void TestGoToLv(std::string_view typed) {
    // The optional is tested before it is read, so both "abc" and "0" end at the notice and leave
    // the level unchanged.
    if (const std::optional<int> level = parseInt(typed); level && *level >= 1) {
        // With this switch on, the bottle game has a chosen level of its own. Either way the level
        // is set before startLevel, which starts whatever level is current.
        if (Game::currentIs(GameKind::Bottles) && ContrastTestCtr::V33IsWaterBtn()) {
            GameState::SetChosenLevel_Water(*level);
        } else {
            GameState::SetChosenLevel(*level);
        }
        Game::current()->startLevel();
    } else {
        platform().notify({Notice::Kind::Message, "The level must be a number from 1 up."});
    }
}

void TestDie() {
    GameDiedCtr::instance->Die();
}

void TestRate() {
    GameSenceViewCtr::instance->OpenRateView();
}

void TestWin() {
    Game::current()->forceWin();
}

} // namespace vialmix::testControls
