/*
 * Plays the pipe board through PipePlayer, which taps pipes and buttons and lets game time pass,
 * and compares two views of the result: the units that the board reports and the picture in the
 * scene. expectPictureAtRest reads the pipes of the running game, so it needs a started game whose
 * movements have ended. The tests number pipes from 1, and a board lists a pipe's units from the
 * bottom up.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "core/state/GameState.h"
#include "engine/scene/Node.h"
#include "pipes/PipePlayer.h"
#include "pipes/board/Water.h"
#include "platform/SoundOut.h"
#include "ui/water/WaterLine.h"

namespace vialmix {
namespace {

// Drops which pipe holds a unit and keeps how many there are of each colour, so {{2, 1}, {1}} and
// {{1, 1}, {2}} both give {1, 1, 2}.
std::vector<int> sortedUnits(const Tubes& tubes) {
    std::vector<int> units;
    for (const std::vector<int>& tube : tubes) {
        units.insert(units.end(), tube.begin(), tube.end());
    }
    std::ranges::sort(units);
    return units;
}

void expectPictureAtRest() {
    const PipeManager& board = *PipePlayer::game().board;
    for (const Pipe* pipe : board.Pipes) {
        SCOPED_TRACE("pipe " + std::to_string(pipe->Id + 1));
        EXPECT_EQ(pipe->node().position(), pipe->initPos);
        EXPECT_EQ(pipe->node().rotation(), 0);
        EXPECT_FALSE(pipe->waterLine->node().active());
        EXPECT_EQ(pipe->Wave->node().scale().y, 0);
        EXPECT_EQ(pipe->stopper->active(), pipe->holdsOneFullRun());
        for (const Water* run : pipe->container) {
            // A run that has been poured out must leave the container; an empty one may not stay
            // behind.
            EXPECT_GT(run->Count, 0);
            // World bounds include the pipe's scale, which depends on the number of pipes.
            // Dividing by it leaves a height in the pipe's own units, so a run of 3 must measure 3
            // * _UnitHeight on any board.
            EXPECT_NEAR(run->node().worldBounds().height() / pipe->node().scale().y,
                        board._UnitHeight * static_cast<float>(run->Count), 0.01);
        }
    }
}

TEST(PipeLayout, SpreadsPipesOverOneOrTwoRows) {
    struct Case {
        int pipes;
        float scale;
        Vec2 first;
        Vec2 last;
    };
    const PipeLayout layout{230, 600, 500};
    // The expected places fit a gap of 230 for up to four pipes in a row and of 920 / n beyond
    // that: five pipes are 184 apart and span -368 to 368. Seven split into rows of 4 and 3, each
    // centred by itself, with the rows 600 apart. The heights follow the scale: 300 + 250 * 0.88 =
    // 520 for the upper row and -300 + 220 = -80 for the lower.
    for (const Case& c : {Case{2, 1.0f, {-115, 250}, {115, 250}},
                          {5, 0.9f, {-368, 225}, {368, 225}},
                          {7, 0.88f, {-345, 520}, {230, -80}},
                          {12, 0.82f, {-383.33f, 505}, {383.33f, -95}},
                          {15, 0.8f, {-402.5f, 500}, {394.29f, -100}}}) {
        SCOPED_TRACE(c.pipes);
        const std::vector<PipePlace> places = layout.places(c.pipes);
        EXPECT_EQ(PipeLayout::scaleFor(c.pipes), c.scale);
        // This has to stop the test on failure, because front() and back() of an empty vector are
        // undefined.
        ASSERT_EQ(places.size(), c.pipes);
        for (const int axis : {0, 1}) {
            EXPECT_NEAR(places.front().position[axis], c.first[axis], 0.01);
            EXPECT_NEAR(places.back().position[axis], c.last[axis], 0.01);
        }
    }
}

TEST(PipeBoard, TapsLiftLowerAndPourWhatFits) {
    PipePlayer player;
    player.start();
    player.setBoard({{2, 1, 1, 1}, {2, 1}, {2, 2}, {}, {3, 3, 3, 3}});

    // Pipe 4 is empty and pipe 5 already holds one full run, so neither has anything to give. A
    // lifted value of 0 means that no pipe is up.
    for (const int cannotBeLifted : {4, 5}) {
        player.tube(cannotBeLifted);
        EXPECT_EQ(player.board().lifted, 0);
    }
    player.tube(1);
    EXPECT_EQ(player.board().lifted, 1);
    player.tube(3);
    EXPECT_EQ(player.board().lifted, 0) << "a refused target is not lifted instead";

    // Pipe 2 has room for two units, so two of the three 1s go over and one stays. The second move
    // empties pipe 3 completely into pipe 4.
    player.move(1, 2);
    player.move(3, 4);
    EXPECT_EQ(player.board().tubes, (Tubes{{2, 1}, {2, 1, 1, 1}, {}, {2, 2}, {3, 3, 3, 3}}));
    // This form lists a pipe from the top down and pads it with zeros to four cells, so {2, 1}
    // becomes 0, 0, 1, 2.
    EXPECT_EQ(player.game().board->PipesToIntArr(),
              (std::vector{0, 0, 1, 2, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 2, 2, 3, 3, 3, 3}));
}

TEST(PipeBoard, ARefusedPourLowersThePipeStraightDownAndSilently) {
    PipePlayer player;
    player.start();
    player.setBoard({{2, 1, 1, 1}, {2, 2}, {}});
    player.tube(1);
    player.wait(0.3);
    // Throws away what was heard up to here, so that the last check concerns only the refused tap.
    soundOut().takePlayed();

    player.tube(2);
    const Pipe& pipe = PipePlayer::pipe(1);
    // The 0.2 s of the lowering, and the frame that lands it.
    const long frames = std::lround(0.2 * Driver::kFramesPerSecond) + 1;
    for (long frame = 0; frame < frames; ++frame) {
        // Checked on each frame, since a sideways swing towards the target would be over by the
        // time the pipe has landed.
        ASSERT_EQ(pipe.node().position().x, pipe.initPos.x) << "at frame " << frame;
        player.wait(1.0 / Driver::kFramesPerSecond);
    }
    expectPictureAtRest();
    EXPECT_EQ(player.board().lifted, 0);
    EXPECT_TRUE(soundOut().takePlayed().empty());
}

TEST(PipeBoard, ASecondPourCountsTheUnitsAndTheColourOnTheirWay) {
    PipePlayer player;
    player.start();
    // Pipe 4 is the shared target. Three 1s from pipe 1 leave it room for a single unit, and until
    // they land it still looks empty.
    const Tubes start{{2, 1, 1, 1}, {3, 1, 1}, {3, 2}, {}};

    player.setBoard(start);
    player.pour(1, 4);
    player.pour(2, 4);
    // Shows that the second pour was accepted while the first had barely begun, which is the
    // overlap that this test is about.
    ASSERT_EQ(player.pipe(1).status, PipeStatusEnum::Preparing);
    player.waitUntilStill();
    // The three units on their way were counted: pipe 2 gave one of its two 1s, and the target
    // ended at exactly four.
    EXPECT_EQ(player.board().tubes, (Tubes{{2}, {3, 1}, {3, 2}, {1, 1, 1, 1}}));
    EXPECT_EQ(player.pipe(4).status, PipeStatusEnum::Completed);

    player.setBoard(start);
    player.pour(1, 4);
    // The top of pipe 3 is a 2 and the units in the air are 1s, so the empty-looking target must
    // refuse it.
    player.pour(3, 4);
    EXPECT_FALSE(player.board().moving) << "the refused tap ends the first pour at once";
    EXPECT_EQ(player.board().tubes, (Tubes{{2}, {3, 1, 1}, {3, 2}, {1, 1, 1}}));
    player.wait(0.3);
    expectPictureAtRest();
}

TEST(PipeBoard, APourShutsTheTopButtonsAndTheToolsUntilItEnds) {
    PipePlayer player;
    player.start();
    player.setBoard({{2, 1, 1}, {1, 2}, {}});

    player.pour(1, 3);
    player.wait(1.3);
    EXPECT_FALSE(player.canTap("Restart") || player.canTap("Setting"));
    // This tap must have no effect. Had it been taken, the 1s would be back in pipe 1 at the end
    // instead of in pipe 3.
    player.tap("Undo");
    player.wait(0.1);
    // The buttons open while the pipe is still on its way back, before the board counts as still.
    EXPECT_EQ(player.pipe(1).status, PipeStatusEnum::Returning);
    EXPECT_TRUE(player.canTap("Restart") && player.canTap("Setting"));
    player.wait(0.2);
    EXPECT_FALSE(player.board().moving);
    EXPECT_EQ(player.board().tubes, (Tubes{{2}, {1, 2}, {1, 1}}));
}

TEST(PipeBoard, WildTappingNeverLosesOrMakesAUnit) {
    PipePlayer player;
    player.start(120);
    const Tubes start = player.board().tubes;
    // The fixed seed makes the sequence of taps the same on each run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    int mostInFlight = 0;

    for (int round = 0; round < 25; ++round) {
        for (int action = 0; action < 120; ++action) {
            const auto draw = random() % 100;
            if (draw < 80) {
                // Calls the pipe's handler directly, in whatever state the pipe is, including in
                // the middle of a pour.
                player.pipe(1 + static_cast<int>(random() % start.size())).OnPointerDown();
            } else if (draw < 86 && dataManager().UserData.Undo > 0) {
                player.tap("Undo");
            } else {
                // Waits between 0 and 0.22 s, so taps fall into different phases of a pour. Draws
                // from 80 to 85 also end up here when no undo is left.
                player.wait(0.02 * static_cast<double>(random() % 12));
            }
            ASSERT_EQ(sortedUnits(player.board().tubes), sortedUnits(start));
            const auto moving = std::ranges::count_if(player.game().board->Pipes, &Pipe::isMoving);
            mostInFlight = std::max(mostInFlight, static_cast<int>(moving));
        }
        if (round % 2 == 0) {
            // Even rounds restart in the middle of whatever is going on. Odd rounds let the board
            // settle and then take back one move after another; both ways must lead to the
            // starting board.
            player.game().GameRestart(true);
        } else {
            player.game().board->lowerSelected();
            player.waitUntilStill();
            player.wait(0.4);
            expectPictureAtRest();
            // A pour takes two taps, so the 120 actions of a round leave at most 60 moves on the
            // stack, and 100 undos are enough to empty it.
            player.game().addUndos(100);
            while (!player.game().moveStack.empty()) {
                player.tap("Undo");
            }
        }
        player.wait(0.3);
        ASSERT_EQ(player.board().tubes, start);
        expectPictureAtRest();
    }
    // Guards the test itself: if pipes had not been moving at the same time, the checks above
    // would say little about overlapping pours.
    EXPECT_GE(mostInFlight, 3);
}

TEST(PipeBoard, ADeadEndShowsTheToastAndPulsesAToolUntilPlayGoesOn) {
    PipePlayer player;
    // Puts the add tool in stock before the level starts.
    GameState::addBottleHint.SetValue(1);
    player.start();
    // After the pour, only a part of the run of three could still move.
    player.setBoard({{2, 1, 1, 1}, {3, 1, 2}, {3, 3, 2}});
    const Node& addPipe = *player.game().toolButton(BoostType::add);

    // Leaves {2, 1, 1, 1}, {3, 1} and {3, 3, 2, 2}. Pipe 2 has room for two of the three 1s, and
    // such a split does not count as a move that helps.
    player.move(2, 3);
    player.wait(3.9);
    EXPECT_TRUE(player.hasText("No moves"));
    // Samples the pulse at one moment, so this check depends on the length of the wait above.
    EXPECT_GT(addPipe.scale().x, 1.1f);

    player.tap("Undo");
    EXPECT_FALSE(player.hasText("No moves"));
    EXPECT_EQ(addPipe.scale().x, 1);
}

TEST(PipeBoard, ARestartDuringTheWinningPourStartsTheSameLevel) {
    PipePlayer player;
    player.start();
    const Tubes start = player.board().tubes;
    // One pour completes the only colour and would win the level.
    player.setBoard({{1}, {1, 1, 1}});

    player.pour(1, 2);
    // A pour shuts this button, so the tap has to wait until it opens again, when the winning
    // units have already gone over.
    player.tapWhenReady("Restart");
    player.wait(1.5);
    EXPECT_EQ(player.board().level, PipePlayer::kLevel);
    // The restart brings back the level's own pipes, not the board that the test put in their
    // place.
    EXPECT_EQ(player.board().tubes, start);
    EXPECT_EQ(player.game().wins(), 0);
}

} // namespace
} // namespace vialmix
