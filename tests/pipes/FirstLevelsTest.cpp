/*
 * Follows a new player through the first levels, with the views that come up between them, the
 * pouring guide and a level that cannot be read. The long run alternates between solving a board
 * and clearing the screen until only the game's own form is left. The level at which each view
 * first appears is collected on the way and checked at the end.
 */
#include <map>

#include <gmock/gmock.h>

#include "core/state/GameState.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "pipes/PipePlayer.h"
#include "pipes/hud/GameUIForm.h"
#include "support/CustomLevel.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {
namespace {

using testing::IsSupersetOf;
using testing::Pair;

bool onlyTheHudIsOpen() {
    // Compares the whole list, so one more open view makes this false.
    return ScreenDirectory::openNames() == std::vector<std::string>{"GameUIForm"};
}

/// A new player, who remembers on which level each view first came up.
struct NewPlayer : PipePlayer {
    std::map<std::string, int> met;
};

/// Takes whatever each view gives without an ad, until none has been open for longer than a level
/// takes to bring up its own.
void clearScreen(NewPlayer& player) {
    // Six quiet turns of half a second make three seconds without a view. A view that comes up
    // sets the count back to 0, and 120 turns in all are the limit.
    for (int quietTurns = 0, turn = 0; quietTurns < 6; ++turn) {
        ASSERT_LT(turn, 120) << player.describeScreen();
        player.wait(0.5);
        quietTurns = onlyTheHudIsOpen() ? quietTurns + 1 : 0;
        // An existing entry is not replaced, so the level of the first meeting is kept.
        player.met.emplace(ScreenDirectory::openNames().back(), player.board().level);
        const char* leave = player.isOpen("spinGiftView") ? "GetGift" : "CloseBtn";
        for (const char* button :
             {"nextBtn", "rankViewContinueBtn", "freeBtn", "onlyGetBtn", "noBtn", leave}) {
            // At most one tap a turn, on the first of these buttons that takes it. The next turn
            // then looks at the screen afresh.
            if (player.driver().tap(button)) {
                break;
            }
        }
    }
}

void winLevel(NewPlayer& player, int level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(player.board().level, level);
    EXPECT_TRUE(player.hasText("Level " + std::to_string(level)));
    EXPECT_EQ(player.canTap("Undo"), level >= 4);
    EXPECT_EQ(player.canTap("ShowAnswer"), level >= 5);

    const int coins = GameState::coin.GetValue();
    player.solveLevel();
    player.waitUntilStill();
    clearScreen(player);
    // Compared only after the views are cleared, so whatever they give for free is included.
    EXPECT_GT(GameState::coin.GetValue(), coins);
}

bool handPointsAt(int pipe) {
    const Node& hand = *GameUIForm::instance->ClickAnim;
    // The hand must be shown as well as lie over the pipe, so a hidden one left in place does not
    // count.
    return hand.shown() && PipePlayer::pipe(pipe).node().containsWorldPoint(hand.worldPosition());
}

TEST(FirstLevels, ANewPlayerWinsTwelveLevelsWithARelaunchInBetween) {
    NewPlayer player;
    player.allowOffers();
    player.boot();
    clearScreen(player);
    for (int level = 1; level <= 7; ++level) {
        winLevel(player, level);
    }
    // Seven wins have brought up the eighth board. The copy outlives the relaunch, which must
    // restore the same board and coins.
    const Tubes eighth = player.board().tubes;
    const int coins = GameState::coin.GetValue();

    player.relaunch();
    player.boot();
    clearScreen(player);
    EXPECT_EQ(player.board().tubes, eighth);
    EXPECT_EQ(GameState::coin.GetValue(), coins);
    for (int level = 8; level <= 12; ++level) {
        winLevel(player, level);
    }
    EXPECT_EQ(GameState::storedLevel(), 13);
    // Further views may turn up on the way; these four must, each first at the level given.
    EXPECT_THAT(player.met, IsSupersetOf({Pair("spinView", 5), Pair("spinGiftView", 5),
                                          Pair("rateView", 6), Pair("firstWinView", 7)}));
}

TEST(FirstLevels, TheHandLeadsThroughTheFirstPour) {
    PipePlayer player;
    player.start(1);
    EXPECT_TRUE(handPointsAt(1));
    EXPECT_FALSE(player.hasText("to pour"));

    player.tube(1);
    EXPECT_TRUE(handPointsAt(2));
    EXPECT_TRUE(player.hasText("to pour"));

    player.tube(2);
    // The guide ends with the pour itself, before the win view opens.
    EXPECT_FALSE(handPointsAt(1) || handPointsAt(2));

    player.waitUntilOpen("winView");
    EXPECT_FALSE(GameUIForm::instance->GuideText->node().shown());
}

TEST(FirstLevels, TheFourthLevelGivesAFreePipe) {
    PipePlayer player;
    player.start(4);
    const std::size_t pipes = player.board().tubes.size();
    player.tap("AddBottle_Guide4");
    EXPECT_EQ(player.board().tubes.size(), pipes + 1);
    // The extra pipe is a gift of the guide, so the stock of pipe hints still stands at 0.
    EXPECT_EQ(GameState::addBottleHint.GetValue(), 0);

    player.tap("DailyChallenge");
    player.wait(0.3);
    EXPECT_TRUE(player.hasText("The daily challenge opens at level"));
}

TEST(FirstLevels, AnUnreadableLevelIsNamedAndCanBeSkipped) {
    // Declared before the player, so it is destroyed after the player that runs on its options.
    // Its one board is solved in a single move, 1 + 3 units, and no level follows it.
    const CustomLevel onlyLevel(Board{{Tube{1}, Tube{1, 1, 1}}});
    PipePlayer player(onlyLevel.options({}), Driver::kUsualSize);
    player.start(kQuietLevel);
    player.solveLevel();
    player.tapWhenReady("nextBtn");
    player.waitUntil([&] { return player.hasText("Level_53"); }, "the notice");
    EXPECT_TRUE(player.hasText("the file is missing"));
    EXPECT_EQ(player.board().tubes, Tubes{});

    player.relaunch();
    // One skip is put in stock, as the unreadable level comes up again after the relaunch and
    // cannot be solved.
    GameState::passHint.SetValue(1);
    player.waitUntil([&] { return player.canTap("passBtn"); }, "the skip button");
    EXPECT_EQ(GameState::storedLevel(), kQuietLevel + 1);
    player.tap("passBtn");
    player.tapWhenReady("nextBtn");
    // The skipped level counts as passed, so the stored one has moved on by two from the start.
    EXPECT_EQ(GameState::storedLevel(), kQuietLevel + 2);
}

} // namespace
} // namespace vialmix
