/*
 * Drives the developer tools by tapping their buttons as a player would, then checks the game's
 * own state. The debug panel is tested through a fixture that starts a level and turns the panel
 * on, and the test buttons through a player booted anew for each set of settings. Both depend on
 * the `developer=true` setting, and the first test shows that without it none of the tools is in
 * the scene. Buttons that reload a level or open a form are followed by a wait or a fresh boot.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/LevelFiles.h"
#include "core/state/SceneNumber.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"
#include "pipes/PipePlayer.h"
#include "platform/Clock.h"
#include "support/CustomLevel.h"

namespace vialmix {
namespace {

const std::string kDeveloper = "developer=true";

// GoogleTest builds the fixture anew for each test, so coins, levels and skins do not carry over
// from one to the next.
class DebugPanel : public testing::Test {
protected:
    // The switch is a toggle: tapping it again turns the panel off, so a test calls this once.
    void open(int level = kQuietLevel) {
        player.start(level);
        player.tap("DebugSwitch");
    }

    PipePlayer player{{kDeveloper}};
};

TEST(DeveloperTools, APlayerCanReachNone) {
    // Neither player gets the developer setting; the names cover the switch of the debug panel and
    // parts of the test buttons.
    for (const char* version : {"version=2.0", kBallVersion}) {
        Player player({version});
        player.bootAt(kQuietLevel);
        for (const char* name : {"DebugSwitch", "openTest", "closeTest", "languageTestView"}) {
            EXPECT_FALSE(engine().scene().find(name)) << name;
        }
    }
}

TEST_F(DebugPanel, TakesTapsOnlyWhileItIsOn) {
    open();
    // The panel and the game's own buttons take turns: with the panel on, ShowAnswer is out of
    // reach, and with it off, WinGame is.
    EXPECT_TRUE(player.canTap("WinGame"));
    EXPECT_FALSE(player.canTap("ShowAnswer"));
    player.tap("DebugSwitch");
    EXPECT_FALSE(player.canTap("WinGame"));
    EXPECT_TRUE(player.canTap("ShowAnswer"));
}

TEST_F(DebugPanel, StepsThroughLevelsAndDaysWithinTheirBounds) {
    open(1);
    // Starts at level 1, so the first step back has nowhere to go and must stay at 1.
    for (const auto& [button, level] :
         {std::pair{"LastLevel", 1}, {"NextLevel", 2}, {"LastLevel", 1}}) {
        player.tap(button);
        EXPECT_EQ(player.board().level, level);
    }

    // A reference into the live data: writing to it below puts the game on a day without stepping
    // there.
    int& day = dataManager().DailyChallengeData.DayOfYear;
    dataManager().DailyChallengeData.selectDate(wallClock().today());
    player.game().startDailyChallenge();
    // Days run from 1 to 366, so 365 steps to 366 and stays there, and 2 steps to 1 and stays
    // there.
    for (const auto& [from, button, to] : {std::tuple{365, "NextLevel", 366},
                                           {366, "NextLevel", 366},
                                           {2, "LastLevel", 1},
                                           {1, "LastLevel", 1}}) {
        day = from;
        player.tapWhenReady(button);
        EXPECT_EQ(day, to);
        // A step must also load the daily file of the day reached, not just change the number.
        EXPECT_EQ(dataManager().LevelData.ids, readLevelFile({kDailyLevels, to}).level->ids);
    }
}

TEST_F(DebugPanel, TriesOnSkinsWithoutChoosingThem) {
    open();
    // Names met again collapse in the set, so its size is the number of different skins; 60 taps
    // must be enough to meet them all.
    std::set<std::string> seen;
    for (int tap = 0; tap < 60; ++tap) {
        player.tap("ChangeSkin");
        seen.insert(player.pipe(1).pipeImage->sprite().name());
    }
    EXPECT_EQ(std::ssize(seen), ShopData::pipeSkinCount);
    // The chosen skin stays 0 although the pipes on screen have worn others.
    EXPECT_EQ(dataManager().ShopData.CurrentPipeSkin(), 0);
}

TEST_F(DebugPanel, AddsMoneyInTheShopAndClearsAllButTheLevel) {
    open();
    player.tap("AddMoney");
    player.waitUntilOpen("ShopUIForm");
    player.tap("AddMoney");
    player.tap("Save");
    EXPECT_EQ(dataManager().UserData.Coins, 2000);

    player.tap("ClearData");
    EXPECT_EQ(dataManager().UserData.Coins, 0);
    // This money is not saved. After the relaunch, 0 coins mean both that it was lost and that the
    // clearing was stored, or else the 2000 saved before would be back.
    player.tap("AddMoney");
    player.relaunch();
    player.boot();
    EXPECT_EQ(dataManager().UserData.Coins, 0);
    EXPECT_EQ(player.board().level, kQuietLevel);
}

TEST_F(DebugPanel, WinsTheLevel) {
    open();
    player.tap("WinGame");
    EXPECT_EQ(GameState::storedLevel(), kQuietLevel + 1);
}

TEST_F(DebugPanel, OpensTheFormsToWhichNoLevelLeads) {
    open();
    player.tap("Flurry");
    player.tap("ShowEndScreen");
    player.tapWhenReady("Case_2_Next");
    player.wait(2);

    player.tap("ShowReview");
    player.waitUntilOpen("ReviewUIForm");
}

TEST(TestButtons, WorkInAllThreeGames) {
    for (const char* game : {"version=2.0", kBallVersion, "water_group=5"}) {
        // Names the settings in each failure message, as the same lines run for three games.
        SCOPED_TRACE(game);
        Player player({kDeveloper, game});
        player.bootAt(kQuietLevel);
        EXPECT_FALSE(player.canTap("TestWin"));
        player.tap("openTest");

        player.tap("TestAddCoin");
        EXPECT_EQ(GameState::coin.GetValue(), 300);

        player.tap("testGoToTxt");
        // Typing goes to the field that has the focus, so the tap on it must come first.
        player.driver().type("63");
        player.tap("TestGoToLv");
        player.wait(2);
        EXPECT_EQ(player.board().level, 63);

        EXPECT_EQ(player.canTap("TestUndo"), !Game::currentIs(GameKind::Pipes));
        if (player.canTap("TestUndo")) {
            const BoardSnapshot before = player.board();
            // Tubes count from 1, so the size is the number of the last one.
            player.move(1, static_cast<int>(before.tubes.size()));
            // Without a move that changed the board, the comparison after the undo would hold for
            // nothing.
            ASSERT_NE(player.board().tubes, before.tubes);
            // The test button must undo even when the player has no undo left.
            GameState::undoHint.SetValue(0);
            player.tap("TestUndo");
            EXPECT_EQ(player.board().tubes, before.tubes);
            player.waitUntilStill();
        }

        player.tap("TestRate");
        player.waitUntilOpen("rateView");
        player.back();
        player.tapWhenReady("TestWin");
        // Winning level 63, reached above, stores 64 as the next.
        player.waitUntil([] { return GameState::storedLevel() == 64; }, "the win");
    }
}

TEST(TestButtons, ChooseATestGroupAndALanguage) {
    Player player({kDeveloper});
    player.bootAt(kQuietLevel);
    player.tap("openTest");
    player.tap("dd");
    player.tap("contrast_PK");
    // The chosen group leads to another scene, so the game is booted again before anything is
    // checked.
    player.boot();
    EXPECT_EQ(engine().sceneNumber(), kBallScene);
    EXPECT_EQ(ContrastTestCtr::instance->_contrastTestType_v40, ContrastTestType_v40::contrast_PK);

    player.tapWhenReady("openTest");
    EXPECT_TRUE(player.hasText("contrast_PK"));
    player.tap("TestTxt");
    player.waitUntilOpen("languageTestView");
    player.tap("French");
    EXPECT_FALSE(player.isOpen("languageTestView"));
    EXPECT_TRUE(player.hasText("French"));

    player.tap("closeTest");
    EXPECT_FALSE(player.canTap("dd"));
}

} // namespace
} // namespace vialmix
