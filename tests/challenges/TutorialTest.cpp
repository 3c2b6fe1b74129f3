/*
 * Plays the guided levels of the ball scene and the pipe scene and checks what the guide shows,
 * hides and gives. The helpers turn the guide's marks and the hidden buttons into short strings,
 * so that one comparison covers a whole state. A test boots a Player at a level, acts through taps
 * or moves, lets time pass and then reads the texts, buttons or strings. The helpers go through
 * the static instances, so a Player must have booted before they are called.
 */
#include <gmock/gmock.h>

#include "challenges/tutorial/GuideCtr.h"
#include "core/state/GameState.h"
#include "engine/scene/Node.h"
#include "support/Player.h"
#include "ui/hud/FeatureBar.h"

namespace vialmix {
namespace {

/// What stands over each container of level 2: 'v' for a tick, 'x' for a cross, '-' for nothing.
std::string marksShown() {
    std::string shown;
    for (const GuideCtr::Marks& marks : GuideCtr::instance->marks) {
        // The tick is asked first, so a container that showed both marks would read as 'v'.
        shown += marks.tick->shown() ? 'v' : marks.cross->shown() ? 'x' : '-';
    }
    return shown;
}

/// Which of the buttons that the first levels hide are let out: the shop, the rank list, the
/// battles, and the board's own tools ('-' where the scene has none).
std::string hudShown() {
    // The node may be null, which gives '-'; otherwise '1' and '0' tell whether it is active.
    const auto shown = [](const Node* node) { return node ? (node->active() ? '1' : '0') : '-'; };
    const FeatureBar& bar = *FeatureBar::instance;
    const auto& hidden = GuideCtr::instance->guideHideObjs;
    return {shown(&bar.slot(hud::Feature::Shop)), shown(&bar.slot(hud::Feature::Rank)),
            shown(&bar.slot(hud::Feature::Battle)), shown(hidden.at(GuideCtr::kBallSceneOnly))};
}

TEST(Tutorial, TheFourthLevelLetsOutWhatEachSceneOffers) {
    struct Case {
        const char* version;
        const char* atThirdLevel;
        const char* atFourthLevel;
    };
    // Battles come early only in the pipe game; the ball scene has its own tools to let out.
    for (const auto& [version, third, fourth] :
         {Case{kBallVersion, "0000", "1101"}, Case{"version=2.0", "000-", "111-"}}) {
        Player player({version});
        // Starting one level early shows the buttons still hidden, so the change can be put down
        // to the start of level 4.
        player.bootAt(3);
        player.wait(1);
        EXPECT_EQ(hudShown(), third) << version;
        player.solveLevel();
        player.wait(3);
        Game::current()->startLevel();
        player.wait(1);
        EXPECT_EQ(hudShown(), fourth) << version;
    }
}

TEST(BallTutorial, LaterLevelsLeaveTheHudAsItIs) {
    Player player({kBallVersion});
    player.bootAt(6);
    EXPECT_EQ(hudShown(), "1111") << "the scene opened past the tutorials";

    // Hiding the shop by hand tells "left alone" from "shown again": if starting a level let the
    // buttons out once more, the string would go back to 1111.
    FeatureBar::instance->slot(hud::Feature::Shop).setActive(false);
    Game::current()->startLevel();
    player.wait(1);
    EXPECT_EQ(hudShown(), "0111");
}

TEST(BallTutorial, TheFirstLevelWaitsForEachTapAndStartsOverWhenTheBallIsPutBack) {
    Player player({kBallVersion});
    player.boot();
    player.wait(2);
    EXPECT_TRUE(player.hasText("pick up"));
    EXPECT_FALSE(player.canTap("Undo") || player.canTap("OpenShopView"));

    player.tube(1);
    player.wait(1);
    EXPECT_FALSE(player.hasText("pick up"));
    EXPECT_TRUE(player.hasText("drop it in"));

    // A second tap on the same tube puts the ball back, and the guide must return to its first
    // prompt instead of waiting for a drop.
    player.tube(1);
    player.wait(1);
    EXPECT_TRUE(player.hasText("pick up"));

    player.move(1, 2);
    player.wait(1);
    EXPECT_FALSE(GuideCtr::instance->guide_1->shown());
}

TEST(BallTutorial, TheSecondLevelMarksWhereTheLiftedBallMayGoUntilItIsWon) {
    Player player({kBallVersion});
    player.bootAt(2);
    const auto marksAfterTapping = [&player](int tube) {
        // The pause comes before the tap, so the previous move can settle while the marks are read
        // straight after the new tap.
        player.wait(0.5);
        player.tube(tube);
        return marksShown();
    };
    // The ball lifted from tube 1 may go to tube 2 but not to tube 3, and its own tube carries no
    // mark. Tapping tube 1 again puts the ball down and clears the marks.
    EXPECT_EQ(marksAfterTapping(1), "-vx");
    EXPECT_EQ(marksAfterTapping(1), "---");
    EXPECT_EQ(marksAfterTapping(3), "xx-");
    EXPECT_EQ(marksAfterTapping(2), "v-x") << "a refused move lifts the other ball";
    // The ball lifted from tube 2 is now dropped on tube 1, which was ticked, so this is a real
    // move and not a ball put back.
    EXPECT_EQ(marksAfterTapping(1), "---");
    EXPECT_TRUE(player.hasText("same colour"));

    player.solveLevel();
    player.waitUntilStill();
    EXPECT_FALSE(player.hasText("same colour"));
}

TEST(BallTutorial, TheFreeBottleStepsAsideForAReplayAndIsGivenOnce) {
    Player player({kBallVersion});
    GameState::tipHint.SetValue(1);
    player.bootAt(4);
    // Counted before the replay, so the check below also fails if the replay itself left a tube
    // behind.
    const std::size_t bottles = player.board().tubes.size();

    player.tapWhenReady("AdToTip");
    player.wait(1);
    // While the replay runs the free bottle can't be tapped; it is offered again once the replay
    // has been stopped and left.
    EXPECT_FALSE(player.canTap("AddBottle_Guide4"));
    player.tap("StopTipAct");
    player.tapWhenReady("PassTipAct");

    player.tapWhenReady("AddBottle_Guide4");
    EXPECT_EQ(player.board().tubes.size(), bottles + 1);
    player.tap("Restart");
    player.wait(2);
    EXPECT_FALSE(player.canTap("AddBottle_Guide4"));
}

TEST(Tutorial, ALessonThatWasIgnoredEndsWithItsLevel) {
    for (const char* version : {"version=2.0", kBallVersion}) {
        Player player({version});
        player.bootAt(4);
        player.wait(1);
        // An assertion that ends the test, because the later checks would pass without proving
        // anything if the lesson had never appeared.
        ASSERT_TRUE(player.canTap("AddBottle_Guide4")) << version;
        player.solveLevel();
        player.waitUntilStill();
        EXPECT_FALSE(player.hasText("Add an extra tube")) << version << ": the level is won";
        EXPECT_FALSE(player.canTap("AddBottle_Guide4")) << version;
        player.wait(3);
        // The next level is started as well, since a lesson that was merely hidden could come back
        // with it.
        Game::current()->startLevel();
        EXPECT_FALSE(player.hasText("Add an extra tube")) << version;
    }
}

} // namespace
} // namespace vialmix
