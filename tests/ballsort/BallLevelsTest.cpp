/*
 * Plays whole levels in the ball scene, by a player's taps and by direct calls to the game, and
 * checks what carries over from one level to the next: the stored level, wins, coins, the drawn
 * board and the rating question. The bonus tests share a fixture that hands over just as the clock
 * starts, so the waits in a test add up to the time on that clock.
 */
#include <algorithm>

#include "BallTable.h"
#include "ballsort/bonus/BonusCtr.h"
#include "core/state/LevelFiles.h"
#include "engine/widgets/Image.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

/// Passes whatever follows a win, up to the next level's board.
void goOnTo(Player& player, int level) {
    // Each poll taps the next button or, when there is none and the win view is shut, backs out of
    // whatever else is open. The wait ends only when the board is unsolved and no view is left,
    // because the solved board can still be there after the last view has closed.
    player.waitUntil(
        [&player] {
            if (!player.driver().tap("nextBtn") && !GameSenceViewCtr::instance->isWinViewOpen()) {
                player.back();
            }
            return !ballGame().board->isSolved() && !AllViewTool::anyOpen();
        },
        "the next level", 60);
    player.waitUntilStill();
    ASSERT_TRUE(player.hasText("Level " + std::to_string(level))) << player.describeScreen();
}

// Spells out each packed Tube as a plain vector, bottom ball first, so that a level file can be
// compared with what the player sees on the board.
Tubes tubesOf(const LevelFile& file) {
    Tubes tubes;
    for (const Tube& tube : readLevelFile(file).level.value().board().tubes) {
        tubes.emplace_back();
        for (int place = 0; place < tube.size(); ++place) {
            tubes.back().push_back(tube[place]);
        }
    }
    return tubes;
}

TEST(BallLevels, ANewPlayerTapsFromTheFirstLevelThroughAQuestionMarkLevel) {
    Player player({"version=1.0"});
    player.boot();
    int level = 1;
    // The level that sets wasHidden is still played to its end, and the increment runs once more
    // after it. That is why the wins at the end are level - 1.
    for (bool wasHidden = false; !wasHidden; ++level) {
        // Stops the test if no level with question marks turns up before level 40, instead of
        // playing on without end.
        ASSERT_LT(level, 40);
        EXPECT_EQ(player.canTap("Undo"), level >= 4) << level;
        EXPECT_EQ(player.canTap("Restart"), level >= 4) << level;
        wasHidden = ballGame().level.isWh;
        // The solver knows the hidden colours, so its runs may need a second pair of taps.
        do {
            player.solveLevel();
            player.waitUntilStill();
        } while (!ballGame().board->isSolved());
        EXPECT_EQ(GameState::storedLevel(), level + 1);
        ASSERT_NO_FATAL_FAILURE(goOnTo(player, level + 1));
    }
    EXPECT_EQ(ballGame().wins(), level - 1);
}

TEST(BallLevels, PastTheLastLevelARestartKeepsTheDrawAndAFreshStartDrawsAgain) {
    Player player({kBallVersion});
    player.bootAt(GameState::maxLevel);
    EXPECT_EQ(player.board().tubes, tubesOf({kNormalLevels, GameState::maxLevel}));

    ballGame().skipLevel();
    player.wait(1);
    const Tubes drawn = player.board().tubes;
    // Level maxLevel + 1 must not come from its own file: past the last level the board is drawn
    // in another way, and only Restart keeps that draw.
    EXPECT_NE(drawn, tubesOf({kNormalLevels, GameState::maxLevel + 1}));
    ballGame().Restart();
    EXPECT_EQ(player.board().tubes, drawn);
    ballGame().startLevel();
    EXPECT_NE(player.board().tubes, drawn);
}

TEST(BallLevels, TheRatingIsAskedOnceAndNeverAtALaunchOrARestart) {
    Player player({kBallVersion});
    player.bootAt(6);
    // Reads whether the question is open before going back, since back() would close it. The
    // second wait lets the view go before the next start.
    const auto asksAfter = [&player](LevelStart start) {
        ballGame().Play(start);
        player.wait(1);
        const bool asks = player.isOpen("rateView");
        player.back();
        player.wait(1);
        return asks;
    };
    EXPECT_FALSE(player.isOpen("rateView"));
    // The order matters: the restart must not use up the one question, which the first ordinary
    // start then asks and the second no longer does.
    EXPECT_FALSE(asksAfter({.isRestart = true}));
    EXPECT_TRUE(asksAfter({}));
    EXPECT_FALSE(asksAfter({}));
}

TEST(BallLevels, AMissingLevelCanBeSkipped) {
    const CustomLevel custom({{{1}, {1, 1, 1}}});
    Player player(custom.options({kBallVersion}), Driver::kUsualSize);
    player.allowFaults = true;
    // Begins one level below the quiet one with a single pass in hand, so that the skip has to end
    // on the custom board.
    secretStore().setInt(kLevelPlayingKey, kQuietLevel - 1);
    GameState::passHint.SetValue(1);
    player.tapWhenReady("passBtn");
    player.wait(1);
    EXPECT_EQ(player.board().tubes, (Tubes{{1}, {1, 1, 1}}));
}

TEST(BallLevels, SwitchingScenesKeepsLevelAndCoinsAndLeaksNoNodes) {
    Player player({kBallVersion});
    GameState::coin.SetValue(123);
    player.bootAt(kQuietLevel);
    const auto switchTo = [&player](GameKind kind) {
        player.tap("waterBtn");
        player.wait(0.5);
        player.tap("waterBtn");
        player.waitUntil([kind] { return Game::currentIs(kind); }, "the other scene");
        player.wait(3);
        EXPECT_EQ(player.board().level, kQuietLevel);
        EXPECT_TRUE(player.hasText("123"));
    };
    const auto nodesAfterARoundTrip = [&] {
        switchTo(GameKind::Pipes);
        switchTo(GameKind::Balls);
        return player.driver().stats().nodes;
    };
    // The first round trip sets the baseline, so nodes that are made once and then kept do not
    // count as a leak. Only growth on the second trip fails.
    const int nodes = nodesAfterARoundTrip();
    EXPECT_EQ(nodesAfterARoundTrip(), nodes);
}

/// A bonus level of ten seconds, at the moment when its clock starts.
struct BonusLevel : testing::Test {
    // The mask covers the board until the clock starts, and a tap on a bottle is refused until
    // then. Waiting for the mask to go gives each test the same zero point.
    BonusLevel() {
        player.bootAt(kQuietLevel);
        EXPECT_FALSE(player.tube(1)) << "coins earned before the clock would be lost";
        player.waitUntil([] { return !BonusCtr::instance->mask->node().active(); }, "the clock");
    }

    // Must stay above player, whose initialiser reads custom.options(): members are initialised in
    // the order of their declaration.
    CustomLevel custom{{{{3, 3, 3}, {12, 12, 12, 3}, {12}}}, bonusLevelFile(kQuietLevel), 10};
    Player player{custom.options({kBallVersion, "bonus_levels=true"}), Driver::kUsualSize};
};

TEST_F(BonusLevel, IsWonByTheLastBottleAndPaysOnce) {
    // Completes bottle 1 with four balls of 3, which pays 4 x 3 = 12 coins. The undo must take
    // them back, or repeating the move would pay twice.
    player.move(2, 1);
    EXPECT_EQ(BonusCtr::instance->coinCount, 12);
    player.tap("Undo");
    player.waitUntilStill();
    EXPECT_EQ(BonusCtr::instance->coinCount, 0);

    player.move(2, 1);
    // Completes the last bottle with four balls of 12, worth 48. The coins are in the purse at
    // once, though the text is read only a second later.
    player.move(3, 2);
    EXPECT_EQ(GameState::coin.GetValue(), 12 + 48);
    player.wait(1);
    EXPECT_TRUE(player.hasText("60"));
    EXPECT_FALSE(player.hasText("Time's up!"));
    // A bonus win leaves the stored level and the count of wins as they were.
    EXPECT_EQ(GameState::storedLevel(), kQuietLevel);
    EXPECT_EQ(ballGame().wins(), 0);
    player.waitUntil(AllViewTool::anyOpen, "the view after a win");
}

TEST_F(BonusLevel, IsWonOneSecondAfterZeroWithTheBallsThatAreStillFalling) {
    EXPECT_TRUE(player.hasText("10S"));
    player.wait(10.7);
    EXPECT_TRUE(player.hasText("0S"));
    // Starts a move at 10.7 s with no wait after it, so the ball is in the air when the time runs
    // out. Its 12 coins are missing at first and must be there by 11.7 s.
    player.tube(2);
    player.tube(1);
    EXPECT_EQ(GameState::coin.GetValue(), 0);

    player.wait(1);
    EXPECT_TRUE(player.hasText("Time's up!"));
    EXPECT_EQ(GameState::coin.GetValue(), 12);
    player.waitUntil(AllViewTool::anyOpen, "the view after a win");
}

TEST_F(BonusLevel, ItsClockAndBarRunOnUnderAView) {
    const Image& bar = *BonusCtr::instance->djsImg;
    // One linear drain to 0.03 over the ten seconds.
    const auto expectBarAfter = [&bar](double seconds) {
        const double linear = 1 - (1 - 0.03) * std::min(seconds, 10.0) / 10;
        EXPECT_NEAR(bar.fillAmount(), linear, 0.005) << "after " << seconds << " s";
    };
    player.wait(0.5);
    player.driver().open("spinView");
    player.wait(5);
    ASSERT_TRUE(player.isOpen("spinView"));
    EXPECT_TRUE(player.hasText("5S"));
    expectBarAfter(5.5);
    player.wait(5);
    EXPECT_TRUE(player.hasText("0S"));
    expectBarAfter(10.5);
    const Node& timeOver = *BonusCtr::instance->hf_over;
    EXPECT_FALSE(timeOver.active());
    // The waits now add up to 0.5 + 5 + 5 + 0.6 = 11.1 s, just past the win at 11 s; the check
    // before stood at 10.5 s.
    player.wait(0.6);
    EXPECT_TRUE(timeOver.active()) << "the win comes 11 s after the start";
}

TEST_F(BonusLevel, ItsBannerAndSoItsClockWaitForAViewThatOpensWithTheLevel) {
    // Starts the level again and opens the view with no wait between, so the view is there before
    // the banner can finish. The 20 s that follow would outlast the whole clock if it ran.
    Game::current()->startLevel();
    player.open("spinView");
    player.wait(20);
    EXPECT_TRUE(BonusCtr::instance->mask->node().active());
    EXPECT_TRUE(player.hasText("10S"));
    player.back();
    player.waitUntil([] { return !BonusCtr::instance->mask->node().active(); }, "the clock");
    player.wait(1);
    EXPECT_TRUE(player.hasText("9S"));
}

} // namespace

} // namespace vialmix
