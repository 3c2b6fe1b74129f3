#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/Boosters.h"
#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "support/CustomLevel.h"
#include "support/Player.h"
#include "ui/hud/BoostTxtTool.h"

namespace vialmix {
namespace {

struct BoosterButton {
    BoostType booster;
    const char* name;
};

struct GameButtons {
    const char* game;
    const char* setting;
    /// Every booster button that the game's board shows.
    std::vector<BoosterButton> buttons;
};

const GameButtons kGames[] = {
    {"pipes",
     "version=2.0",
     {{BoostType::undo, "Undo"},
      {BoostType::pass, "passBtn"},
      {BoostType::add, "AddPipe"},
      {BoostType::tip, "ShowAnswer"}}},
    {"balls",
     kBallVersion,
     {{BoostType::undo, "Undo"},
      {BoostType::pass, "passBtn"},
      {BoostType::add, "AdToAddBottle"},
      {BoostType::tip, "AdToTip"}}},
    {"bottles",
     "water_group=5",
     {{BoostType::undo, "Undo"}, {BoostType::pass, "passBtn"}, {BoostType::add, "AdToAddBottle"}}},
};

constexpr int kStock = 2;

/// The board when the button was tapped, and before the move that it followed.
struct Before {
    BoardSnapshot beforeMove;
    BoardSnapshot tapped;
};

bool hasActed(BoostType booster, const Player& player, const Before& before) {
    switch (booster) {
    case BoostType::undo:
        return player.board().tubes == before.beforeMove.tubes;
    case BoostType::pass:
        return GameState::storedLevel() == before.tapped.level + 1;
    case BoostType::add:
        return player.board().tubes.size() == before.tapped.tubes.size() + 1;
    case BoostType::tip:
        return Game::current()->isReplaying();
    }
    return false;
}

/// The game's own idea of the button, to which prizes fly and which the dead-end toast calms, is
/// the button of that name or holds it.
void expectTheGameKnowsIt(const BoosterButton& button) {
    const Node* known = Game::current()->toolButton(button.booster);
    if (known) {
        EXPECT_TRUE(known->name() == button.name || known->find(button.name)) << known->name();
    }
}

void expectOnlyItsBoosterActs(const GameButtons& game, const BoosterButton& button) {
    Player player({game.setting});
    player.bootAt(kQuietLevel);
    // The pipe game's first start of a launch shows its board without the tools.
    Game::current()->startLevel();
    player.wait(0.5);
    // A restart of the player's own brings up the skip.
    player.tap("Restart");
    player.wait(1);
    for (const BoosterKind& kind : allBoosters()) {
        kind.stock.SetValue(kStock);
    }
    if (Game::currentIs(GameKind::Pipes)) {
        dataManager().UserData.Undo = kStock;
    }

    Before before{player.board(), {}};
    const Move move = player.position().legalMoves().front();
    player.move(move.from + 1, move.to + 1);
    before.tapped = player.board();
    player.tap(button.name);
    player.wait(1);

    EXPECT_TRUE(hasActed(button.booster, player, before));
    for (const BoosterKind& kind : allBoosters()) {
        // Every level start refills the undos, so only a spent undo can be told.
        if (kind.booster == button.booster || kind.booster != BoostType::undo) {
            EXPECT_EQ(boosterStock(kind.booster), kStock - (kind.booster == button.booster))
                << "stock of " << kind.icon;
        }
    }
    expectTheGameKnowsIt(button);
}

TEST(BoosterButtons, EachButtonSpendsAndDoesTheBoosterThatItNames) {
    for (const GameButtons& game : kGames) {
        for (const BoosterButton& button : game.buttons) {
            SCOPED_TRACE(testing::Message() << game.game << ' ' << button.name);
            expectOnlyItsBoosterActs(game, button);
        }
    }
}

TEST(BoosterButtons, EveryButtonThatAGameHasIsInTheTable) {
    for (const GameButtons& game : kGames) {
        SCOPED_TRACE(game.game);
        Player player({game.setting});
        player.bootAt(kQuietLevel);
        for (const BoosterKind& kind : allBoosters()) {
            const bool listed = std::ranges::any_of(game.buttons, [&kind](const auto& button) {
                return button.booster == kind.booster;
            });
            EXPECT_TRUE(listed || !Game::current()->toolButton(kind.booster)) << kind.icon;
        }
    }
}

} // namespace
} // namespace vialmix
