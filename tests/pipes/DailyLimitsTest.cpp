/*
 * Plays the daily challenge through a simulated player and checks how its clock and its move
 * allowance lead to a revive, a loss or a win. Blank forms stand in for the three outcomes and add
 * their ids to one shared list, from which a test reads what came up and in which order. The crown
 * arrives through the dailyWon event and stays empty until a win counts. Several tests set
 * TimeLeft or MoveLeft directly to bring a limit close.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/state/GameState.h"
#include "engine/scene/Node.h"
#include "pipes/PipePlayer.h"
#include "pipes/play/DailyLimits.h"
#include "platform/Clock.h"
#include "platform/SoundOut.h"
#include "ui/forms/DOTweenUIForm.h"
#include "ui/forms/UIManager.h"
#include "ui/game/GameEvents.h"

namespace vialmix {
namespace {

constexpr UIFormEnum kRevive = UIFormEnum::DailyChallengeReviveUIForm;
constexpr UIFormEnum kLose = UIFormEnum::DailyChallengeLoseUIForm;
constexpr UIFormEnum kEnd = UIFormEnum::DailyChallengeEndScreenUIForm;

using Forms = std::vector<UIFormEnum>;

/// Notes each of its showings.
class NotedForm : public DOTweenUIForm {
public:
    explicit NotedForm(Forms& shown) : shown_(shown) {}

private:
    void OnAnimationIn() override {
        // Noted at each animation in, so a form that comes up twice is listed twice.
        shown_.push_back(id);
        DOTweenUIForm::OnAnimationIn();
    }

    Forms& shown_;
};

/// Today's challenge, with blank forms for its three outcomes.
class DailyLimitsTest : public testing::Test {
protected:
    void SetUp() override {
        player.start();
        // The templates and the win listener are in place before the challenge starts, so no
        // outcome can come up unnoticed.
        for (const UIFormEnum id : {kRevive, kLose, kEnd}) {
            UIManager::Instance()->addTemplate(
                id, [this](Node& node) -> UIForm& { return node.attach<NotedForm>(shown); });
        }
        gameEvents().dailyWon.connect(&player.game(), [this](bool crown) { crowned = crown; });
        DailyChallengeData& record = dataManager().DailyChallengeData;
        record.ThisMonth = &record.GetMonthData(wallClock().today());
        record.selectDate(wallClock().today());
        player.game().startDailyChallenge();
    }

    // Looked up at each call, so that no test keeps a reference across a restart of the challenge.
    DailyLimits& limits() { return *player.game().daily; }

    void revive() {
        // The revive form has to go first, as the game resumes beneath it.
        UIManager::Instance()->CloseCurrentForm();
        player.game().revive();
        player.wait(0.3);
    }

    // This list and the crown are declared before the player and so destroyed after it, because
    // forms and listener write to them.
    Forms shown;
    std::optional<bool> crowned;
    PipePlayer player;
};

TEST_F(DailyLimitsTest, TheClockRunsFromTheFirstPourAndOneReviveIsOffered) {
    // Ten seconds for each tube less 20, so 14 tubes give 120. The five seconds waited next must
    // not count, as nothing has been poured yet.
    const int seconds = 10 * static_cast<int>(player.board().tubes.size()) - 20;
    player.wait(5);
    EXPECT_TRUE(player.hasText("Time: " + DailyLimits::IntToTimeString(seconds)));
    EXPECT_TRUE(player.hasText("3.5"));
    EXPECT_FALSE(player.canTap("Setting") || player.canTap("DailyChallenge"));

    player.setBoard({{1, 2}, {}, {}});
    player.pour(1, 2);
    // About 0.2 seconds remain here. The label already reads 0:00, but the loss has not landed and
    // no form is up.
    player.wait(seconds - 0.2);
    EXPECT_TRUE(player.hasText("Time: 0:00"));
    EXPECT_EQ(std::ranges::count(soundOut().takePlayed(), "sfx_dc_beep", &SoundOut::Played::name),
              6);
    EXPECT_EQ(shown, Forms{});
    player.wait(0.4);
    EXPECT_EQ(player.game().loseReasonName(), "time");

    revive();
    // The revive grants 30 seconds, and again they hold still until a pour. Once they run out the
    // lose form follows, as the one revive is spent; a restart gives it back.
    player.wait(5);
    EXPECT_TRUE(player.hasText("Time: 0:30"));
    player.pour(2, 3);
    player.wait(31);
    EXPECT_EQ(shown, (Forms{kRevive, kLose}));

    UIManager::Instance()->CloseCurrentForm();
    player.game().restartDailyChallenge();
    EXPECT_EQ(limits().TimeLeft, seconds);
    EXPECT_FALSE(limits().Revived);
}

TEST_F(DailyLimitsTest, PoursInFlightLoseOnceAndUndoGivesAMoveBack) {
    const int allowed = dataManager().LevelData.minSteps + 1;
    player.setBoard({{1, 2}, {1, 3}, {}, {}});
    player.move(1, 3);
    EXPECT_TRUE(player.hasText("1 / " + std::to_string(allowed)));
    player.tap("Undo");
    EXPECT_EQ(limits().MoveLeft, allowed);

    // With one move left, two pours are asked for without waiting between them. However they land,
    // the loss may be announced only once.
    limits().MoveLeft = 1;
    player.pour(1, 3);
    player.pour(2, 4);
    player.waitUntilStill();
    EXPECT_EQ(shown, Forms{kRevive});
    EXPECT_EQ(player.game().loseReasonName(), "move");
}

TEST_F(DailyLimitsTest, TheLastMoveMayWinAndTheNormalLevelStays) {
    // The single move brings four equal units together in the second tube and wins as the
    // allowance reaches zero. The long wait shows that no loss follows the win.
    player.setBoard({{1}, {1, 1, 1}});
    limits().MoveLeft = 1;
    player.move(1, 2);
    player.wait(120);
    EXPECT_EQ(shown, Forms{kEnd});
    EXPECT_EQ(crowned, true);
    EXPECT_EQ(GameState::storedLevel(), PipePlayer::kLevel);
}

TEST_F(DailyLimitsTest, AWinThatLandsAfterTheTimeOutCountsOnlyAfterARevive) {
    player.setBoard({{1, 1}, {1, 1}});
    // The pour lands after this last second has run out. The win is then held back, and the revive
    // alone brings it out, with no further move.
    limits().TimeLeft = 1;
    player.move(1, 2);
    EXPECT_EQ(shown, Forms{kRevive});
    EXPECT_FALSE(crowned.has_value());

    revive();
    EXPECT_EQ(shown, (Forms{kRevive, kEnd}));
}

TEST_F(DailyLimitsTest, TheAnswerRunsNoClockAndCostsTheCrown) {
    const int seconds = limits().TimeLeft;
    GameState::tipHint.SetValue(1);
    player.tap("ShowAnswer");
    player.waitUntil([this] { return !player.game().isReplaying(); }, "the playback's end", 150);
    EXPECT_EQ(limits().TimeLeft, seconds);
    EXPECT_EQ(shown, Forms{});

    // This win is the player's own move, yet the earlier playback has already cost the crown.
    player.setBoard({{1}, {1, 1, 1}});
    player.move(1, 2);
    EXPECT_EQ(crowned, false);
}

TEST_F(DailyLimitsTest, TheClockWaitsUnderTheSkipOfferWhichLeavesTheNormalLevelAlone) {
    player.setBoard({{1, 2}, {}, {}});
    player.move(1, 2);
    player.open("passView");
    // The move has started the clock. With ten seconds a tube less 20, a board of 21 tubes would
    // have 190, so this wait outlasts any board up to that size.
    player.wait(200);
    player.tap("AdToPass");
    player.watchAd();
    EXPECT_EQ(shown, Forms{kEnd});
    EXPECT_EQ(GameState::storedLevel(), PipePlayer::kLevel);
}

TEST_F(DailyLimitsTest, APaidSkipOrAnswerOutlastsALossThatLandsMeanwhile) {
    // The loss is raised by hand so that the replay is granted while its form is up. The game form
    // must be on top again afterwards.
    limits().OnTimeOut();
    player.wait(0.5);
    player.game().grantReplay();
    player.wait(0.5);
    EXPECT_TRUE(player.canTap("EndDCAutoPlay_btn"));
    EXPECT_EQ(UIManager::Instance()->CurrentUIForm->id, UIFormEnum::GameUIForm);

    // The restart clears the spent limits, so the second time-out offers a revive again. The skip
    // follows at once, and the end screen must still come last.
    player.game().restartDailyChallenge();
    limits().OnTimeOut();
    player.game().skipLevel();
    player.wait(1);
    EXPECT_EQ(shown, (Forms{kRevive, kRevive, kEnd}));
}

} // namespace
} // namespace vialmix
