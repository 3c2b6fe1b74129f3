/*
 * Plays battles from the start of a race to its result view and checks the bars, the opponent's
 * timing and the stored career. Tests of the fixture run once for each of two game versions, the
 * others with the default options. A race ends by playing, by resigning, by the opponent
 * finishing, or by a signal sent through gameEvents(), which spares solving the board. BattleCtr
 * keeps the state of both sides, so it is read through battle() after a boot.
 */
#include <gtest/gtest.h>

#include "BattlePlayer.h"
#include "challenges/battle/BattleCtr.h"
#include "challenges/battle/BattleViewCtr.h"
#include "core/state/GameState.h"
#include "engine/widgets/Image.h"
#include "ui/game/GameEvents.h"

namespace vialmix {
namespace {

/// Seconds; more than the slowest opponent needs.
constexpr double kLongestRace = 600;

BattleCtr& battle() {
    return *BattleCtr::instance;
}

// The parameter is the version option for the player. It can be read in a member initialiser
// because googletest sets it before it constructs the fixture.
class BattleInEachScene : public testing::TestWithParam<const char*> {
protected:
    BattlePlayer player{{GetParam()}};
};

// The names go by position, so the order of the two values must match "Pipes" and "Balls".
INSTANTIATE_TEST_SUITE_P(, BattleInEachScene, testing::Values("version=2.0", kBallVersion),
                         [](const auto& scene) { return scene.index == 0 ? "Pipes" : "Balls"; });

TEST_P(BattleInEachScene, IsWonLostAndResignedAndThenANormalLevelIsWon) {
    // A win lowers this value by 0.5 and a defeat raises it by 0.5: from 3 to 2.5 after the first
    // race, then to 3.5 after the two lost ones.
    plainStore().setFloat("fudong", 3);
    player.bootToLobby();
    player.startRace();
    EXPECT_EQ(Game::current()->mode(), PlayMode::Battle);
    EXPECT_FALSE(player.canTap("battleBtn"));
    EXPECT_FALSE(player.hasText("Level"));
    player.solveLevel();
    player.waitUntilOpen("endView");
    EXPECT_TRUE(player.hasText("Victory!"));
    EXPECT_EQ(battle().cmpltImg->fillAmount(), 1);
    EXPECT_EQ(BattleCtr::fudong(), 2.5f);

    player.startRace();
    const int opponentWins = battle().aiData->winCount;
    // The button for the settings has a different name in the two scenes. The view is left open
    // while the opponent finishes, and the result must still appear.
    player.tap(player.canTap("Setting") ? "Setting" : "OpenSettingView");
    player.waitUntilOpen("endView", kLongestRace);
    EXPECT_TRUE(player.hasText("Defeat"));
    EXPECT_EQ(battle().aiData->winCount, opponentWins + 1);

    player.startRace();
    EXPECT_TRUE(player.canTap("Restart")) << "the settings went with the last match";
    player.resign();
    player.waitUntilOpen("endView");
    // One win in three matches. The battle level has gone up with each match, won or lost, and the
    // one win has brought the second star.
    EXPECT_TRUE(player.hasText("33.3%"));
    EXPECT_EQ(BattleCtr::fudong(), 3.5f);
    EXPECT_EQ(GameState::battleLevel(), 4);
    EXPECT_EQ(GameState::tili(), 7);
    EXPECT_EQ(plainStore().getInt("battle_rank3Key"), 2);

    player.back();
    player.waitUntilOpen("pkView");
    player.tap("OnClosePkView");
    EXPECT_FALSE(battle().battleObj->active());
    EXPECT_EQ(player.board().level, BattlePlayer::kLevel);
    player.solveLevel();
    player.driver().tap("battleBtn"); // The winning move still counts.
    player.waitUntil([] { return GameState::chosenLevel() == BattlePlayer::kLevel + 1; });
}

TEST_P(BattleInEachScene, RestartEmptiesThePlayersBarWhileTheOpponentGoesOn) {
    player.bootToLobby();
    player.startRace();
    gameEvents().battleScored.emit(1);
    const float reached = battle().cmpltImg->fillAmount();
    // A negative step must leave the bar where it is.
    gameEvents().battleScored.emit(-1);
    EXPECT_GT(reached, 0);
    EXPECT_EQ(battle().cmpltImg->fillAmount(), reached);

    player.wait(3);
    player.tap("Restart");
    player.wait(1);
    EXPECT_EQ(battle().cmpltImg->fillAmount(), 0);
    // The race has run for about 4.2 seconds, counting the 0.2 in startRace(). A clock that began
    // again with the restart would be at about 1.
    EXPECT_GT(battle().time, 4);
}

TEST_P(BattleInEachScene, IsAnnouncedAtLevel21) {
    plainStore().setInt("is_rate", 1);
    player.bootAt(20);
    player.tap("battleBtn");
    EXPECT_TRUE(player.hasText("Battles unlock at level"));
    EXPECT_FALSE(player.isOpen("pkView"));

    player.solveLevel();
    // The condition acts as well as checks: it taps whichever button is ready, because the views
    // between the win and the announcement need not be the same each time.
    player.waitUntil([this] {
        for (const char* button : {"nextBtn", "rankViewContinueBtn"}) {
            if (player.canTap(button)) {
                player.tap(button);
            }
        }
        return player.isOpen("battleUnlockView");
    });
    player.tapWhenReady("OpenPkView");
    EXPECT_TRUE(player.isOpen("pkView"));
}

TEST_P(BattleInEachScene, AStartClosesTheLobbyAndTheResultViewAndNoOtherView) {
    player.bootAt(BattlePlayer::kLevel);
    player.open("spinView");
    player.open("pkView");
    player.startRace();
    EXPECT_TRUE(player.isOpen("spinView")) << "opened under the lobby";
    EXPECT_FALSE(player.isOpen("pkView"));

    player.tapWhenReady("CloseBtn");
    player.waitUntil([this] { return !player.isOpen("spinView"); }, "the wheel to close");
    player.resign();
    player.waitUntilOpen("endView");
    player.open("spinView");
    // Called directly, not tapped, because the wheel now lies over the result view.
    BattleViewCtr::instance->OpenVsView();
    player.waitUntil([this] { return !player.isOpen("vsView"); }, "the race to start");
    EXPECT_TRUE(player.isOpen("spinView")) << "opened over the result view";
    EXPECT_FALSE(player.isOpen("endView"));
    EXPECT_FALSE(player.isOpen("pkView"));
}

TEST(BattleRace, OpponentFollowsTheScheduleOfTheSolution) {
    BattlePlayer player;
    player.bootToLobby();
    player.startRace();
    battle().data_battle_0 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 9};
    battle().data_battle_1 = {1, 8, 2, 1, 9, 3, 2, 1, 3, 4, 4, 1, 2, 3};
    // Works out the opponent's times from the two lists just replaced, and the opponent's race
    // counts from here.
    battle().Djs();
    EXPECT_EQ(battle().times, (std::vector{6.25f, 12.5f, 15.0f, 17.5f}));
    player.wait(6);
    EXPECT_EQ(battle().cmpltImg_ai->fillAmount(), 0);
    player.wait(7);
    // Thirteen seconds have passed, so two of the four times, 6.25 and 12.5, are over and the bar
    // is half full.
    EXPECT_EQ(battle().cmpltImg_ai->fillAmount(), 0.5f);

    battle().data_battle_0 = battle().data_battle_1 = {};
    battle().Djs();
    player.wait(60);
    EXPECT_FALSE(player.isOpen("endView")) << "without a schedule the opponent never finishes";
}

TEST(BattleRace, TheFirstResultStands) {
    BattlePlayer player;
    player.bootToLobby();
    player.startRace();
    player.resign();
    // The late signals, and then an opponent who has time to finish, must not change the defeat or
    // count the match twice.
    gameEvents().battleSolved.emit();
    gameEvents().battleSkipped.emit();
    player.wait(120);
    EXPECT_TRUE(player.hasText("Defeat"));
    EXPECT_EQ(GameState::battleLevel(), 2);
    EXPECT_EQ(battle().selfData->winCount, 0);

    // The next race takes results again, so the lock lasts for one match.
    player.startRace();
    gameEvents().battleSkipped.emit();
    EXPECT_TRUE(player.isOpen("endView")) << "a skip wins at once";
    EXPECT_EQ(battle().selfData->winCount, 1);
}

TEST(BattleRace, SurvivesAnAbsurdProfile) {
    BattlePlayer player;
    for (const char* key : {"battle_rank1Key", "battle_txKey", "battle_totalKey", "Year"}) {
        plainStore().setInt(key, 2'147'483'647);
    }
    // Values out of range are pulled to the nearest valid ones: the tier to the highest, the
    // division to the lowest. The numerals run against the stored divisions, so the lowest is
    // shown as Ⅳ. The start of the match then costs a star, which leads down to the best division
    // of the tier below, Master Ⅰ.
    plainStore().setInt("battle_rank2Key", -7);
    player.bootToLobby();
    EXPECT_TRUE(player.hasText("Legend Ⅳ"));
    player.startRace();
    player.resign();
    player.waitUntilOpen("endView");
    EXPECT_TRUE(player.hasText("Master Ⅰ"));
}

} // namespace
} // namespace vialmix
