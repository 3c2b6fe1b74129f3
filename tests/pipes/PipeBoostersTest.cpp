/*
 * Checks the tools beside the board (undo, extra pipe, skip and shown answer) and how each is paid
 * for: from stock, by a watched ad, or not at all. Stocks are set directly in the game's state,
 * and the outcome is read from the board, the stock and the buttons. The answer tests share
 * openAnswer, which starts the playback, and expectHandedBack, which checks that the player has
 * the untouched level again.
 */
#include <gtest/gtest.h>

#include "core/state/GameState.h"
#include "engine/scene/Engine.h"
#include "pipes/PipePlayer.h"
#include "pipes/hud/GameUIForm.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

constexpr const char* kBoostShop = "boostBuyView_ct_withTip";

// The solution counts pipes from 0 and the player from 1. The level must be freshly started, as
// the first step fits only the starting board.
void playFirstMove(PipePlayer& player) {
    const Move move = dataManager().LevelData.solution().front();
    player.move(move.from + 1, move.to + 1);
}

/// Leaves every booster without stock, and a pour to undo.
void startWithoutStock(PipePlayer& player) {
    // The move comes first because Undo needs something to take back; the stock is emptied after
    // it.
    player.start();
    playFirstMove(player);
    dataManager().UserData.Undo = 0;
}

void openAnswer(PipePlayer& player) {
    // With one answer in stock, the tap starts the playback without an ad.
    GameState::tipHint.SetValue(1);
    player.tap("ShowAnswer");
    ASSERT_TRUE(player.game().isReplaying());
}

void expectHandedBack(PipePlayer& player, const Tubes& start) {
    // Gives a level that is still being rebuilt time to settle before anything is compared.
    player.wait(3);
    EXPECT_FALSE(player.game().isReplaying());
    // A paused playback must not leave the game's time altered for the player.
    EXPECT_EQ(engine().timeScale(), 1);
    EXPECT_EQ(player.board().tubes, start);
    EXPECT_TRUE(player.canTap("Undo") && player.canTap("Restart"));
    EXPECT_FALSE(player.canTap("passBtn"));
}

TEST(PipeBoosters, UndoReopensACompletedPipeAndAnAdAddsFive) {
    PipePlayer player;
    player.start();
    const Tubes start{{2, 1}, {1, 1, 1}, {2, 2}, {}};
    player.setBoard(start);
    // Fills pipe 2 with four 1s, which completes it. The undo has to take that state back along
    // with the unit.
    player.move(1, 2);
    player.tap("Undo");
    EXPECT_EQ(player.board().tubes, start);
    // One undo was spent, so the stock stood at five before.
    EXPECT_EQ(GameUIForm::instance->UndoCount->text(), "4");
    player.wait(0.3);
    // Works only if pipe 2 can be lifted again after having been completed.
    player.move(2, 4);

    dataManager().UserData.Undo = 0;
    player.tap("Undo");
    EXPECT_TRUE(GameUIForm::instance->UndoAD->shown());
    player.watchAd();
    EXPECT_EQ(GameUIForm::instance->UndoCount->text(), "5");
    // The ad fills the stock but does not carry out the undo that was asked for: the 1s stay in
    // pipe 4.
    EXPECT_EQ(player.board().tubes, (Tubes{{2, 1}, {}, {2, 2}, {1, 1, 1}}));
}

TEST(PipeBoosters, OneExtraPipeALevelWhichARestartKeeps) {
    PipePlayer player;
    player.start();
    Tubes withExtra = player.board().tubes;
    withExtra.emplace_back();

    player.tap("AddPipe");
    player.watchAd();
    EXPECT_EQ(player.board().tubes, withExtra);
    // The watched ad pays for the pipe itself and leaves nothing in stock.
    EXPECT_EQ(GameState::addBottleHint.GetValue(), 0);

    GameState::addBottleHint.SetValue(2);
    playFirstMove(player);
    player.tap("Restart");
    // After the restart the extra pipe is still there, and the tool's button has given way to the
    // one that explains the limit.
    player.tap("CantAddPipe");
    player.wait(0.3);
    EXPECT_TRUE(player.hasText("only one"));
    EXPECT_EQ(player.board().tubes, withExtra);

    // A fresh start of the level, unlike a restart, takes the extra pipe away, so the tool can be
    // used again. Going from 2 to 1 also shows that the refused tap above cost nothing.
    player.game().startLevel();
    player.tap("AddPipe");
    EXPECT_EQ(player.board().tubes, withExtra);
    EXPECT_EQ(GameState::addBottleHint.GetValue(), 1);
}

TEST(PipeBoosters, WithoutAWatchedAdTheShopOpensAndNothingIsGranted) {
    for (const bool hasAds : {true, false}) {
        for (const char* tool : {"Undo", "AddPipe", "ShowAnswer"}) {
            SCOPED_TRACE(testing::Message() << tool << (hasAds ? ", closed early" : ", no ad"));
            // A new player for each pair of ad setting and tool, so nothing granted or opened in
            // one case reaches the next.
            PipePlayer player({hasAds ? "ads=screen" : "ads=none"});
            startWithoutStock(player);
            const Tubes before = player.board().tubes;
            player.tap(tool);
            if (hasAds) {
                player.watchAd(false);
            }
            player.waitUntilOpen(kBoostShop, 1);
            // The first move is already on this board, so an undo granted by mistake would show
            // here, just as an added pipe would.
            EXPECT_EQ(player.board().tubes, before);
            EXPECT_EQ(dataManager().UserData.Undo, 0);
        }
    }
}

TEST(PipeBoosters, ASkipAdvancesExactlyOneLevel) {
    for (const int stock : {0, 2}) {
        SCOPED_TRACE(stock);
        PipePlayer player;
        GameState::passHint.SetValue(stock);
        player.start();
        // The skip is not offered at first; here it appears after a restart.
        EXPECT_FALSE(player.canTap("passBtn"));
        player.tap("Restart");
        player.wait(0.6);
        player.tap("passBtn");
        EXPECT_FALSE(player.canTap("passBtn")) << "a second tap would spend a second skip";
        if (stock == 0) {
            player.tapWhenReady("AdToPass");
            player.watchAd();
        }
        player.wait(2);
        EXPECT_EQ(GameState::storedLevel(), PipePlayer::kLevel + 1);
        // Covers both cases in one expression: 0 stays 0, as the ad paid, and 2 becomes 1.
        EXPECT_EQ(GameState::passHint.GetValue(), stock / 2);
        // A skipped level counts as a win, and as one only.
        EXPECT_EQ(player.game().wins(), 1);
        EXPECT_FALSE(player.isOpen("passView"));
    }
}

TEST(PipeAnswer, PlaysToTheEndAndThenThePlayerWinsTheLevel) {
    for (const int level : {5, 33, 200, 3001}) {
        SCOPED_TRACE(level);
        PipePlayer player;
        player.start(level);
        // Board and step count are read before the playback begins to change the board.
        const Tubes start = player.board().tubes;
        const std::string steps = std::to_string(dataManager().LevelData.minSteps);
        openAnswer(player);
        EXPECT_TRUE(player.hasText("0 / " + steps));
        EXPECT_FALSE(player.tube(1)) << "the player's taps would lead it astray";

        // The playback sets the same flag as a real win, yet the level must not advance; that is
        // checked after the level is handed back.
        player.waitUntil([&] { return player.game().AlreadyWon; }, "the playback's end", 150);
        EXPECT_TRUE(player.hasText(steps + " / " + steps));
        expectHandedBack(player, start);
        EXPECT_EQ(GameState::chosenLevel(), level);

        // The same steps, now made by the player, do win and move the game on by one level.
        for (const Move& move : dataManager().LevelData.solution()) {
            player.move(move.from + 1, move.to + 1);
        }
        EXPECT_EQ(GameState::chosenLevel(), level + 1);
    }
}

TEST(PipeAnswer, IsPaidForOnce) {
    PipePlayer player;
    player.start();
    player.tap("ShowAnswer");
    player.watchAd();
    EXPECT_TRUE(player.game().isReplaying());

    // The paid answer has to survive a relaunch, so it cannot live in memory alone.
    player.relaunch();
    player.start();
    EXPECT_FALSE(GameUIForm::instance->ShowAnswerAD->shown());
    openAnswer(player);
    // openAnswer put one answer in stock; it is still there, so the second showing was free.
    EXPECT_EQ(GameState::tipHint.GetValue(), 1);
}

TEST(PipeAnswer, PausesInMidAirAndEveryWayOutHandsTheLevelBack) {
    PipePlayer player;
    player.start();
    const Tubes start = player.board().tubes;
    // Builds a way out that passes through the stop dialog. The inner function copies leave,
    // because the parameter is gone by the time it is called.
    const auto stopAndLeave = [&](const std::function<void()>& leave) {
        return [&player, leave] {
            player.tap("StopTipAct");
            player.waitUntilOpen("tipActPassView");
            leave();
        };
    };
    const std::vector<std::function<void()>> waysOut{
        [&] { player.tap("EndDCAutoPlay_btn"); },
        stopAndLeave([&] { player.tap("PassTipAct"); }),
        stopAndLeave([&] { player.back(); }),
        [&] { player.game().StartLevel(true, true); },
    };
    // The ways out run one after another on the same player, so each also has to leave the game
    // fit for the next playback.
    for (const auto& wayOut : waysOut) {
        openAnswer(player);
        player.waitUntil([&] { return player.board().moving; });
        player.tap("tipActZt");
        // Five seconds would be ample to finish the step. That the pour is still in the air at
        // step 1 shows that the pause really holds it.
        player.wait(5);
        EXPECT_TRUE(player.board().moving && player.hasText("1 / "));
        player.tap("tipActPlay");
        player.waitUntil([&] { return player.hasText("2 / "); });
        // Paused once more, so that the way out starts from a halted playback.
        player.tap("tipActZt");

        wayOut();
        expectHandedBack(player, start);
    }
}

} // namespace
} // namespace vialmix
