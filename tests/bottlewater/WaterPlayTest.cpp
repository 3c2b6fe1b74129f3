/*
 * Plays the bottle game on small boards written in the tests and checks the pouring rules, the
 * animation and the boosters. Taps go through Player, and the results are read from the board's
 * tubes, from the bottles on screen and from the running pours. A pour takes time, so a test
 * either waits until the board is still, lands the pours itself, or looks on purpose at a pour in
 * progress. Tubes are written from the bottom up, with the last number on top.
 */
#include "WaterTable.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"
#include "ui/views/GameDiedCtr.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

using testing::ElementsAre;

// The three full tubes have different top colours and there is an empty tube for each, so three
// pours can run without sharing a bottle.
const std::vector<Tube> kThreeColours{{1, 2, 3, 1}, {2, 3, 1, 2}, {3, 1, 2, 3}, {}, {}, {}};

// A bottle at rest has its moving part back on its node without rotation, can be selected, and
// shows exactly as many emblems as it holds balls: with 3 balls, layers 0 to 2 are visible and
// layer 3 is hidden.
void expectAllAtRest() {
    for (const Bottle_Water* bottle : bottleGame().board.shownBottles()) {
        EXPECT_EQ(bottle->bottleTransform_father->worldPosition(), bottle->node().worldPosition());
        EXPECT_EQ(bottle->bottleTransform_father->worldRotation(), 0);
        EXPECT_TRUE(bottle->canSelect());
        for (int layer = 0; layer < kTubeCapacity; ++layer) {
            EXPECT_EQ(bottle->layers.emblems[layer]->node().active(),
                      layer < bottle->balls.Length());
        }
    }
}

// Bottle numbers count from 1 in rising order. An empty result means that no bottle is lit.
std::vector<int> litBottles() {
    std::vector<int> lit;
    for (int number = 1; number <= bottleGame().board.places.bottleCount(); ++number) {
        if (waterBottle(number).highLightObj->active()) {
            lit.push_back(number);
        }
    }
    return lit;
}

bool showsDeadEnd() {
    return GameDiedCtr::instance->toast->active();
}

TEST(WaterPlay, TapsLiftLightTheTargetsAndPourWhatFits) {
    WaterTable table({{1, 2, 2, 2}, {3, 3, 2}, {1, 1, 3}, {1, 3}, {}});
    Player& player = table.player;
    // Bottle 5 is empty, so a tap on it lifts nothing.
    player.tube(5);
    EXPECT_EQ(player.board().lifted, 0);
    player.tube(1);
    // The top of bottle 1 is a 2. Bottle 2 also ends in a 2 and has one place free, and bottle 5
    // is empty; bottles 3 and 4 end in a 3.
    EXPECT_THAT(litBottles(), ElementsAre(2, 5));
    player.tube(3);
    EXPECT_EQ(player.board().lifted, 3) << "a refused target is lifted instead";
    // Now a 3 is on top of the lifted bottle, so bottle 4 takes the place of bottle 2 among the
    // targets.
    EXPECT_THAT(litBottles(), ElementsAre(4, 5));

    // The setting is switched off and on again while bottle 3 stays lifted, and the lights must
    // follow while the settings view is still open.
    for (const bool hintsOn : {false, true}) {
        player.tap("OpenSettingView");
        player.tapWhenReady("HintBtn");
        EXPECT_EQ(litBottles().empty(), !hintsOn);
        player.wait(1);
        player.back();
        player.wait(1);
    }
    player.move(1, 2);
    // Three 2s lie on top of bottle 1 but bottle 2 has room for one, so two of them stay behind.
    EXPECT_EQ(player.board().tubes, (Tubes{{1, 2, 2}, {3, 3, 2, 2}, {1, 1, 3}, {1, 3}, {}}));
    EXPECT_TRUE(litBottles().empty());
    expectAllAtRest();
}

TEST(WaterPlay, ThreePoursRunAtOnceAndCoverTheirBottlesAndTheTools) {
    WaterTable table(kThreeColours);
    Player& player = table.player;
    for (int from = 1; from <= 3; ++from) {
        table.startPour(from, from + 3);
    }
    const WaterPours& pours = *bottleGame().pours;
    EXPECT_TRUE(pours.move1() && pours.move2() && pours.move3());
    // Bottle 1 is pouring and bottle 4 is being filled. Neither may be lifted before its pour has
    // ended.
    player.tube(1);
    player.tube(4);
    EXPECT_EQ(player.board().lifted, 0);

    // Undo has to stay blocked until the last pour is down, so it is checked while one of the
    // three still runs.
    player.waitUntil([&] { return pours.nowMoveCount == 1; });
    EXPECT_FALSE(player.canTap("Undo"));
    player.waitUntilStill();
    EXPECT_TRUE(player.canTap("Undo"));
    EXPECT_EQ(player.board().tubes, (Tubes{{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {1}, {2}, {3}}));
    expectAllAtRest();
}

TEST(WaterPlay, ARestartOrAnExtraBottleEndsThePoursAtAnyMoment) {
    WaterTable table(kThreeColours);
    Player& player = table.player;
    const Tubes start = player.board().tubes;
    // The moments are spread over the course of a pour, so that it is cut off in different stages.
    // The rounds share one table, and each must end on the starting board for the next to begin
    // correctly.
    for (const double moment : {0.1, 0.4, 0.9, 1.35, 1.55}) {
        table.startPour(1, 4);
        player.wait(moment);
        bottleGame().grantTutorialContainer();
        // Checked without a wait: adding a bottle has to finish the running pour within the same
        // call.
        expectAllAtRest();

        table.startPour(2, 5);
        player.wait(moment);
        bottleGame().startLevel();
        // Gives any step left over from the ended pour the time to move a bottle or change the
        // board. The comparison with the start also proves that the added bottle is gone.
        player.wait(2);
        EXPECT_EQ(player.board().tubes, start);
        EXPECT_TRUE(player.canTap("Undo"));
        expectAllAtRest();
    }
}

TEST(WaterPlay, ACompleteBottleIsClosedUntilAnUndoWhichClearsTheSelection) {
    WaterTable table({{1, 1, 1}, {2, 2, 1}, {2, 2}, {}});
    Player& player = table.player;
    player.move(2, 1);
    player.wait(0.3);
    // The effect of a completed bottle plays for a while and ends by itself, whereas the child
    // under gzObj stays until the undo takes it away.
    EXPECT_TRUE(waterBottle(1).fullAct_new->isPlaying());
    player.wait(2);
    EXPECT_FALSE(waterBottle(1).fullAct_new->isPlaying());
    EXPECT_EQ(waterBottle(1).gzObj->childCount(), 1);
    player.tube(1);
    EXPECT_EQ(player.board().lifted, 0);

    player.tap("Undo");
    player.waitUntilStill();
    EXPECT_EQ(waterBottle(1).gzObj->childCount(), 0);
    // Bottle 4 holds nothing but the 1 just poured into it. Undoing that pour while bottle 4 is
    // lifted leaves nothing to keep selected.
    player.move(2, 4);
    player.tube(4);
    player.tap("Undo");
    player.waitUntilStill();
    EXPECT_EQ(player.board().lifted, 0) << "the undo has emptied the lifted bottle";
    EXPECT_EQ(player.board().tubes, (Tubes{{1, 1, 1}, {2, 2, 1}, {2, 2}, {}}));
    expectAllAtRest();
}

TEST(WaterPlay, AnUndoKeepsTheSelectionUnlessItPoursIntoOrOutOfTheSelectedBottle) {
    struct Case {
        int selected;
        int liftedAfter;
    };
    // Bottle 1 pours into bottle 2, and the undo pours back.
    for (const auto [selected, liftedAfter] : {Case{3, 3}, Case{1, 0}, Case{2, 0}}) {
        WaterTable table({{1, 2}, {2}, {3, 3}, {}});
        Player& player = table.player;
        player.move(1, 2);
        player.waitUntilStill();
        player.tube(selected);
        ASSERT_EQ(player.board().lifted, selected);

        player.tap("Undo");
        player.waitUntilStill();
        EXPECT_EQ(player.board().tubes, (Tubes{{1, 2}, {2}, {3, 3}, {}}));
        EXPECT_EQ(player.board().lifted, liftedAfter) << "bottle " << selected << " was lifted";
        // No bottle may be lit in any of the cases, not even where bottle 3 stays lifted.
        EXPECT_TRUE(litBottles().empty());
        // The board's selection and the look of each bottle are separate state and must agree.
        // When liftedAfter is 0 it matches no number, so all four bottles have to be down.
        for (int number = 1; number <= 4; ++number) {
            EXPECT_EQ(waterBottle(number).isThisUp, number == liftedAfter)
                << "bottle " << number << " looks lifted only if selected";
        }
    }
}

TEST(WaterPlay, UndoStaysTrueAfterMoreThanAHundredPours) {
    WaterTable table({{1, 1, 1, 2}, {2, 2, 2}, {1}, {}});
    // One ball goes back and forth: even pours lead from bottle 3 to 4, odd ones from 4 to 3. The
    // loop makes one pour more than the undo history holds. The expected board relies on
    // kUndoCapacity being even, since the last pour then goes from 3 to 4 and the undo returns the
    // ball to 3.
    for (int pour = 0; pour <= kUndoCapacity; ++pour) {
        table.startPour(3 + pour % 2, 4 - pour % 2);
        bottleGame().pours->landAll();
    }
    table.player.tap("Undo");
    EXPECT_EQ(table.player.board().tubes, (Tubes{{1, 1, 1, 2}, {2, 2, 2}, {1}, {}}));
}

TEST(WaterPlay, ADeadEndShowsFiveSecondsAfterTheLandingUntilAnUndo) {
    WaterTable table({{3, 2, 1, 3}, {1, 3, 1, 2}, {3, 1, 2, 2}, {}});
    Player& player = table.player;
    // While bottle 4 is empty there is still a move, so waiting alone must not bring up the
    // message.
    player.wait(6);
    EXPECT_FALSE(showsDeadEnd());
    // This leaves 1, 2, 2 and 3 on top. Bottles 1 and 4 are the ones with room, and no other
    // bottle has a matching top, so no pour is left.
    player.move(1, 4);
    player.wait(4.3);
    EXPECT_FALSE(showsDeadEnd());
    player.wait(0.5);
    EXPECT_TRUE(showsDeadEnd());
    player.tap("Undo");
    EXPECT_FALSE(showsDeadEnd());
}

TEST(WaterPlay, SixteenBottlesFitTheScreenAndTakeNoMore) {
    // The other tubes stay empty, which makes the far bottles valid targets for the two moves.
    std::vector<Tube> tubes(kMaxTubes);
    tubes[0] = {1, 1, 2, 2};
    tubes[1] = {2, 2, 1, 1};
    WaterTable table(tubes);
    EXPECT_FALSE(table.player.canTap("AdToAddBottle"));
    EXPECT_FLOAT_EQ(waterBottle(16).node().scale().x, 0.672f);
    // Bottle 16 is tubes[15]. Pouring into it and into bottle 8 shows that taps still reach the
    // bottles at the reduced scale.
    table.player.move(1, 16);
    table.player.move(2, 8);
    EXPECT_THAT(table.player.board().tubes[15], ElementsAre(2, 2));
    EXPECT_THAT(table.player.board().tubes[7], ElementsAre(1, 1));
}

TEST(WaterPlay, BoostersComeFromStockAndThenByAd) {
    for (const bool byAd : {false, true}) {
        SCOPED_TRACE(byAd ? "by ad" : "from stock");
        Player player({kBottlesOnly});
        player.bootAt(kQuietLevel);
        const Tubes start = player.board().tubes;
        for (auto* stock :
             {&GameState::undoHint, &GameState::addBottleHint, &GameState::passHint}) {
            stock->SetValue(byAd ? 0 : 2);
        }

        // The last bottle is used as the target, so the level must let bottle 1 pour into it.
        player.move(1, static_cast<int>(start.size()));
        player.tap("Undo");
        // The ad refills the stock but does not undo anything, so a second tap is needed. It
        // brings 5, of which that tap uses one, leaving 4; from a stock of 2, one is left.
        if (byAd) {
            player.watchAd();
            EXPECT_NE(player.board().tubes, start);
            player.tapWhenReady("Undo");
        }
        player.waitUntilStill();
        EXPECT_EQ(player.board().tubes, start);
        EXPECT_EQ(GameState::undoHint.GetValue(), byAd ? 4 : 1);

        player.tap("AdToAddBottle");
        // Here the ad adds the bottle directly and the stock stays at 0, unlike the ad for undo.
        if (byAd) {
            player.watchAd();
        }
        EXPECT_EQ(player.board().tubes.size(), start.size() + 1);
        EXPECT_EQ(GameState::addBottleHint.GetValue(), byAd ? 0 : 1);
        EXPECT_FALSE(player.canTap("AdToAddBottle")) << "once a level";

        player.tapWhenReady("passBtn");
        if (byAd) {
            player.waitUntilOpen("passView");
            player.tap("AdToPass");
            player.watchAd();
        }
        player.wait(1);
        EXPECT_EQ(player.board().level, kQuietLevel + 1);
        EXPECT_EQ(GameState::passHint.GetValue(), byAd ? 0 : 1);
        // The new level starts with 5 undos, whether 4 or 1 were left. The extra bottle can be
        // used again too.
        EXPECT_EQ(GameState::undoHint.GetValue(), 5);
        EXPECT_TRUE(player.canTap("AdToAddBottle"));
    }
}

TEST(WaterPlay, WithoutAnAdABoosterOnlySaysSoAndChangesNothing) {
    Player player({kBottlesOnly, "ads=none"});
    player.bootAt(kQuietLevel);
    for (auto* stock : {&GameState::undoHint, &GameState::addBottleHint, &GameState::passHint}) {
        stock->SetValue(0);
    }
    // A pour is made first so that there is something to undo, and the poured board has to survive
    // every refused booster.
    player.move(1, static_cast<int>(player.board().tubes.size()));
    player.waitUntilStill();
    const Tubes poured = player.board().tubes;
    Node& notice = *GameSenceViewCtr::instance->lockFlag;

    const auto expectOnlyTheNotice = [&](const char* booster) {
        SCOPED_TRACE(booster);
        // Hidden before each tap, so that a notice left from the booster before cannot satisfy the
        // check.
        notice.setActive(false);
        player.tap(booster);
        EXPECT_TRUE(notice.active());
        player.wait(1);
        EXPECT_FALSE(player.isOpen("boostBuyView_ct_withTip"));
        EXPECT_EQ(player.board().tubes, poured);
        EXPECT_EQ(player.board().level, kQuietLevel);
    };
    expectOnlyTheNotice("Undo");
    expectOnlyTheNotice("AdToAddBottle");
    // With no stock this button opens a view of its own, and the ad is asked for there.
    player.tapWhenReady("passBtn");
    player.waitUntilOpen("passView");
    expectOnlyTheNotice("AdToPass");
}

} // namespace
} // namespace vialmix
