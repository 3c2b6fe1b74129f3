/*
 * Checks the game's state against itself and against the previous check, and fails the session
 * when a rule is broken. The count of units per colour is carried from one check to the next; a
 * launch, a started level or an empty board drops it. The highest levels seen are carried too, but
 * nothing here resets them, so they span relaunches.
 */
#include "stress/Invariants.h"

#include <fmt/ranges.h>

#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "engine/scene/Engine.h"
#include "platform/Log.h"
#include "stress/Session.h"
#include "ui/game/Game.h"
#include "ui/game/GameEvents.h"

namespace vialmix {

void Invariants::watchLaunch() {
    units_.reset();
    // Another level may hold other units, so its start drops the count and the next check takes a
    // new one.
    gameEvents().levelStarted.connect(&engine().root(), [this] { units_.reset(); });
}

void Invariants::check() {
    if (faultCount() > 0) {
        session_.fail("the game reported a fault; see stderr");
    }
    checkBoard();
    if (trustsStores) {
        checkCounters();
        checkProgress();
    }
}

void Invariants::checkBoard() {
    const BoardSnapshot board = Game::current() ? Game::current()->snapshot() : BoardSnapshot();
    if (board.tubes.empty()) {
        units_.reset();
        return;
    }
    Units units;
    for (const std::vector<int>& tube : board.tubes) {
        if (tube.size() > kTubeCapacity) {
            session_.fail(fmt::format("a container overflows: {}", board.tubes));
        }
        for (const int colour : tube) {
            ++units[colour];
        }
    }
    // Without an earlier count the units are compared with themselves, so the first check passes.
    // Colours counted as 4 and 4, then as 3 and 5, fail although the total is still 8.
    if (units != units_.value_or(units)) {
        session_.fail(fmt::format("the units were {}, and are {}", *units_, board.tubes));
    }
    units_ = units;
}

void Invariants::checkCounters() const {
    std::map<std::string_view, int> counters{{"stamina", GameState::tili()}};
    for (const StoredValue<int>* stock :
         {&GameState::coin, &GameState::addBottleHint, &GameState::passHint, &GameState::undoHint,
          &GameState::tipHint}) {
        counters[stock->key] = secretStore().getInt(stock->key);
    }
    if (const DataManager* data = DataManager::Instance()) {
        counters["UserData.Coins"] = data->UserData.Coins;
        counters["UserData.Undo"] = data->UserData.Undo;
    }
    for (const auto& [name, count] : counters) {
        // Zero is allowed: a stock may be used up, but not overdrawn.
        if (count < 0) {
            session_.fail(fmt::format("the counter {} is {}", name, count));
        }
    }
}

void Invariants::checkProgress() {
    for (const auto& [seen, now] : {std::pair{&level_, GameState::storedLevel()},
                                    {&bottleLevel_, GameState::chosenLevel_Water()}}) {
        if (now < *seen) {
            session_.fail(fmt::format("the level fell from {} to {}", *seen, now));
        }
        *seen = now;
    }
}

} // namespace vialmix
