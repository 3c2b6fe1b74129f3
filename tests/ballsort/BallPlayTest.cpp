/*
 * Drives one ball board at a time and checks the rules of play together with what is drawn:
 * lifting, moving, undo, hidden balls, dead ends, automatic moves, special bottles, skins and
 * battles. Most tests build a BallTable, act through the player or through the game's own parts,
 * and compare the tubes. Those that could leave a ball in the wrong place end with
 * expectBallsAtRest, which needs a board with nothing lifted or flying. Bottles are counted from 1
 * by the player but from 0 by ClickBottle.
 */
#include "BallTable.h"
#include "ballsort/board/SpecialBottle.h"
#include "ballsort/play/BallBoosters.h"
#include "ballsort/play/BallFlights.h"
#include "ballsort/play/BallTaps.h"
#include "core/skins/SkinCtr.h"
#include "platform/Random.h"
#include "ui/game/GameEvents.h"
#include "ui/theme/HudLayout.h"
#include "ui/views/GameDiedCtr.h"

namespace vialmix {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kQuestionMarkLevel = 55;

/// Four colours, so that three moves can fly without meeting.
const std::vector<Tube> kRoomy{{1, 2, 2, 2}, {2, 1, 1, 1}, {3, 4, 4, 3}, {4, 3, 3, 4}, {}, {}, {}};

TEST(BallPlay, TapsLiftPutBackMoveAndSelectAnother) {
    BallTable table({{2, 1, 1, 1}, {2, 2, 1}, {2}, {3, 3, 3}, {3}});
    Player& player = table.player;

    player.tube(1);
    EXPECT_EQ(player.board().lifted, 1);
    player.tube(1);
    EXPECT_EQ(player.board().lifted, 0);

    // Bottle 1 shows a 1 and bottle 3 a 2, so the move is refused and the selection passes to
    // bottle 3.
    player.tube(1);
    player.tube(3);
    EXPECT_EQ(player.board().lifted, 3) << "a refused target is lifted instead";

    // Three balls of colour 1 lie on top of bottle 1, but bottle 2 has one free place, so one ball
    // goes and two stay.
    player.move(1, 2);
    EXPECT_EQ(player.board().tubes, (Tubes{{2, 1, 1}, {2, 2, 1, 1}, {2}, {3, 3, 3}, {3}}));

    player.move(5, 4);
    player.tube(4);
    EXPECT_EQ(player.board().lifted, 0) << "a complete bottle stays shut";
    player.wait(1);
    expectBallsAtRest();
}

TEST(BallPlay, RunsLandOnTime) {
    struct Case {
        int from;
        double moveTime;
        double undoTime;
    };
    BallTable table({{2, 3, 3, 1}, {3, 1, 2, 2}, {2, 4, 4, 4}, {4, 3, 1, 1}, {}});
    Player& player = table.player;
    // Steps one frame at a time while anything moves, so the result can be off by up to a frame,
    // which is the tolerance of the checks.
    const auto timeUntilStill = [&player] {
        double time = 0;
        for (; player.board().moving; time += kFrame) {
            player.wait(kFrame);
        }
        return time;
    };
    // The top runs are one, two and three balls long. Each further ball adds 0.2 s to the move,
    // while the undo grows by 0.1 s and then 0.15 s.
    for (const Case& run : {Case{1, 0.61, 0.81}, {2, 0.81, 0.91}, {3, 1.01, 1.06}}) {
        player.tube(run.from);
        player.wait(0.3);
        // Index 4 is the empty fifth bottle. The undo at the end of each round empties it again
        // for the next run.
        ballGame().taps->ClickBottle(4);
        EXPECT_FALSE(player.canTap("Undo"));
        EXPECT_NEAR(timeUntilStill(), run.moveTime, kFrame);
        ballGame().boosters->Undo(true);
        EXPECT_NEAR(timeUntilStill(), run.undoTime, kFrame);
    }
}

TEST(BallPlay, ThreeMovesFlyAtOnceAndARestartEndsThem) {
    BallTable table(kRoomy);
    Player& player = table.player;
    const Tubes start = player.board().tubes;
    // Taps in pairs, 1 to 5, 2 to 6 and 3 to 7, without a wait, so all three flights are in the
    // air together.
    for (const int tube : {1, 5, 2, 6, 3, 7}) {
        player.tube(tube);
    }
    const BallFlights& flights = *ballGame().flights;
    EXPECT_TRUE(flights.move1() && flights.move2() && flights.move3());
    player.tube(5);
    EXPECT_EQ(player.board().lifted, 0) << "a bottle that is receiving cannot be lifted";

    // Lifts a ball as well, so that the restart has to clear a selection along with the flights.
    player.tube(4);
    player.tap("Restart");
    player.wait(2);
    EXPECT_EQ(player.board().tubes, start);
    EXPECT_FALSE(flights.move1() || flights.move2() || flights.move3());
    EXPECT_TRUE(player.canTap("Undo"));
    expectBallsAtRest();
}

TEST(BallPlay, NoOrderOfTapsAndUndosLosesABall) {
    BallTable table(kRoomy);
    // The fixed seed repeats the same taps in every run, so a failure can be found again by its
    // step.
    Random monkey(7);
    for (int step = 0; step < 3000 && !ballGame().board->position().isWon(); ++step) {
        if (monkey.range(0, 4) == 0) {
            ballGame().boosters->Undo(true);
        } else {
            ballGame().taps->ClickBottle(bottleNumber(monkey.rangeInclusive(1, 7)).index);
        }
        // Three of the five choices wait for no time at all, so many taps and undos fall within
        // one frame, in the middle of a lift or a flight.
        table.player.wait(kFrame * monkey.pick(std::array{0, 0, 0, 1, 10}));
        const std::vector<int> cells = ballGame().board->position().cells();
        // Colours count from 0 here, as does an empty place.
        for (const int colour : {1, 2, 3}) {
            // Each colour has four balls. Colour 0 goes unchecked, as its count would include the
            // empty places.
            ASSERT_EQ(std::ranges::count(cells, colour), 4) << "at step " << step;
        }
    }
    // A ball that is still lifted would hang above its place and fail the check at the end.
    ballGame().taps->deselect();
    table.player.wait(1.5);
    EXPECT_EQ(ballGame().flights->nowMoveCount, 0);
    expectBallsAtRest();
}

TEST(BallPlay, UndoGoesBackThroughTheLastHundredOfManyMoves) {
    BallTable table(kRoomy);
    Player& player = table.player;
    std::vector<Tubes> before;
    const auto play = [&](int from, int to) {
        before.push_back(player.board().tubes);
        player.move(from, to);
    };
    // Puts one ball of colour 3 into bottle 5. The loop then sends it round the empty bottles, 5
    // to 6, 6 to 7, 7 to 5, which makes 120 moves in all.
    play(3, 5);
    for (int move = 0; move < 119; ++move) {
        play(5 + move % 3, 5 + (move + 1) % 3);
    }
    ballGame().addUndos(200);
    for (int undo = 0; undo < 100; ++undo) {
        player.tap("Undo");
        player.waitUntilStill();
        ASSERT_EQ(player.board().tubes, before.back());
        before.pop_back();
    }
    // Twenty moves are older than the hundred that are kept, so this tap moves nothing. It costs
    // nothing either: one undo for each of the hundred turns 205 into 105.
    player.tap("Undo");
    EXPECT_FALSE(player.board().moving);
    EXPECT_EQ(GameState::undoHint.GetValue(), 105);
}

TEST(BallPlay, UndoClearsTheSelectionAndReopensACompleteBottle) {
    BallTable table({{1, 1, 1}, {2, 2, 2, 1}, {2}, {}});
    Player& player = table.player;
    player.move(3, 4);
    player.tube(4);
    player.tap("Undo");
    player.waitUntilStill();
    EXPECT_EQ(player.board().lifted, 0);

    player.move(2, 1);
    // The lid comes some time after the last ball has landed, so waiting for stillness would not
    // be enough.
    player.wait(1);
    const Node& lids = *bottleNumber(1).fullActParent;
    EXPECT_EQ(lids.childCount(), 1);
    player.tap("Undo");
    player.wait(1.5);
    EXPECT_EQ(lids.childCount(), 0);
    expectBallsAtRest();
    player.tube(1);
    EXPECT_EQ(player.board().lifted, 1);
}

TEST(BallPlay, AHiddenBallEndsARunAndShowsOnceUncovered) {
    BallTable table({{2, 2, 1, 1}, {1, 1, 2, 2}, {}, {}}, kQuestionMarkLevel);
    // A reference to the bottle's own stack, so the checks after the move see its new state.
    const MyStack<Ball*>& balls = bottleNumber(1).balls;
    EXPECT_TRUE(balls[2]->IsWh());
    EXPECT_FALSE(balls[3]->IsWh());

    // Two balls of colour 1 lie on top, but the lower one is hidden and ends the run. Only one
    // flies, and only the ball just below it is shown.
    table.player.move(1, 3);
    EXPECT_EQ(table.player.board().tubes[2], std::vector{1});
    EXPECT_FALSE(balls[2]->IsWh());
    EXPECT_TRUE(balls[1]->IsWh());
}

TEST(BallPlay, ADeadEndShowsTheToastAndTheSkipButtonExceptUnderQuestionMarks) {
    // One move is left, a 1 from bottle 1 to bottle 2, and after it only the way back. A dead end
    // is thus a board that leads nowhere, not just one without moves.
    const std::vector<Tube> stuck{{2, 2, 1, 1}, {2, 3, 1}, {1, 3, 3, 2}, {3}};
    for (const int level : {kQuietLevel, kQuestionMarkLevel}) {
        BallTable table(stuck, level);
        const Node& toast = *GameDiedCtr::instance->toast;
        // The toast is due between 4.5 and 6 s after the start, so it is checked on both sides of
        // that span.
        table.player.wait(4.5);
        EXPECT_FALSE(toast.active());
        table.player.wait(1.5);
        EXPECT_EQ(toast.active(), level == kQuietLevel);
        EXPECT_EQ(table.player.canTap("passBtn"), level == kQuietLevel);
        ballGame().grantContainer();
        EXPECT_FALSE(toast.active());
    }
}

TEST(BallPlay, AutoMoveAndMarksActOnlyWithoutTheScenesFlag) {
    BallTable table({{2, 2, 2, 1}, {2, 1}, {3, 1}, {3, 3, 3}, {1}});
    Player& player = table.player;
    const auto liftAndWait = [&player](int tube) {
        player.tube(tube);
        player.wait(1);
    };
    // While isLS is set, the lifted ball stays up and no bottle is marked, though bottle 5 would
    // take it.
    liftAndWait(1);
    EXPECT_EQ(player.board().lifted, 1);
    EXPECT_FALSE(bottleNumber(2).highLightObj->active());
    liftAndWait(1);

    ballGame().isLS = false;
    liftAndWait(1);
    EXPECT_EQ(player.board().tubes[4], (std::vector{1, 1})) << "the one pure bottle takes it";

    // Bottle 5 now holds two balls of colour 1. Bottles 2 and 3 both show a 1 with two places
    // free, so neither stands out and both are marked.
    liftAndWait(5);
    EXPECT_EQ(player.board().lifted, 5) << "two mixed bottles have room, so the player chooses";
    for (const int number : {1, 2, 3, 4}) {
        EXPECT_EQ(bottleNumber(number).highLightObj->active(), number == 2 || number == 3);
    }
}

TEST(BallPlay, TheAutoMoveChoosesByKindAndRoom) {
    using enum AIMoveItem::Type;
    // A candidate is a kind, a bottle's index and its free places; the result is an index, or -1
    // to leave the choice open. Pure bottles with 1, 2 and 2 places give the first that fits
    // exactly, but with 1 and 3 places simply the first. Two mixed bottles with room give -1
    // alone, yet the first of them when an empty bottle is there too.
    const std::vector<std::pair<std::vector<AIMoveItem>, int>> choicesForARunOfTwo{
        {{}, -1},
        {{{Mixed, 3, 1}}, 3},
        {{{Empty, 2, 4}, {Empty, 5, 4}}, 2},
        {{{Pure, 1, 1}, {Pure, 2, 2}, {Pure, 3, 2}}, 2},
        {{{Empty, 0, 4}, {Pure, 1, 1}, {Pure, 2, 3}}, 1},
        {{{Mixed, 1, 1}, {Mixed, 2, 2}}, 2},
        {{{Mixed, 1, 2}, {Mixed, 2, 2}}, -1},
        {{{Empty, 0, 4}, {Mixed, 1, 2}, {Mixed, 2, 2}}, 1},
        {{{Mixed, 1, 1}, {Empty, 2, 4}}, 2},
    };
    for (const auto& [candidates, target] : choicesForARunOfTwo) {
        EXPECT_EQ(chooseAutoMove(candidates, 2), target);
    }
}

TEST(BallPlay, BoardsOfTwoToSixteenBottlesFitTheScreen) {
    BallTable table({{1}, {1, 1, 1}});
    for (int count = 2; count <= kMaxTubes; ++count) {
        SCOPED_TRACE(count);
        const std::vector<Bottle*> bottles = ballGame().board->shownBottles();
        ASSERT_EQ(std::ssize(bottles), count);
        for (const Bottle* bottle : bottles) {
            const Rect glass = bottle->node().find("glass")->worldBounds();
            const float ballRadius = bottleNumber(1).balls[0]->node().worldBounds().height() / 2;
            // The world's x is 0 at the middle of the screen, so the larger of the two values is
            // the glass's distance to its outer edge, and 540 is half the width.
            EXPECT_LE(std::max(-glass.min.x, glass.max.x), 540);
            EXPECT_GE(glass.min.y, hud::kBoard.min.y);
            // point_up is where a lifted ball hangs, so its upper edge has to fit on the board as
            // well.
            EXPECT_LE(bottle->point_up->worldPosition().y + ballRadius, hud::kBoard.max.y);
            EXPECT_GE(bottle->node().worldBounds().width(), 126);
            for (const Bottle* other : bottles) {
                // The middle of this glass's right edge must lie in no other bottle's area, or a
                // tap there could reach the wrong one.
                EXPECT_TRUE(other == bottle ||
                            !other->node().containsWorldPoint({glass.max.x, glass.centre().y}));
            }
        }
        expectBallsAtRest();
        // Adds the bottle for the next round. In the last round the board is already full, and the
        // count after the loop shows that the grant added nothing.
        ballGame().grantTutorialContainer();
        table.player.wait(0.1);
    }
    EXPECT_EQ(ballGame().board->places.bottleCount(), kMaxTubes);
}

TEST(BallPlay, AFlipBottleTurnsOverAndBackAndAOneColourBottleRefusesOthers) {
    BallTable table({{1, 2, 3, 3}, {2, 1, 1, 2}, {3, 3, 2, 1}, {}, {}});
    Player& player = table.player;
    const Tubes start = player.board().tubes;
    bottleNumber(1).special->SetFlip(2);
    // Ties the empty bottle 4 to colour 2, the top of bottle 2. The 1 from bottle 3 is then
    // refused, although an empty bottle would otherwise take it.
    bottleNumber(4).special->SetOne(bottleNumber(2).balls.peek()->type());

    player.move(3, 4);
    EXPECT_EQ(player.board().tubes, start);
    // The refused run is still lifted, so this tap puts it back before the next move.
    player.tube(3);
    player.move(2, 4);
    // The moves 2 to 4 and 1 to 5 are the two that SetFlip(2) counts. They leave {1, 2} in bottle
    // 1, which turns to {2, 1}; the undos have to turn it back too.
    player.tube(1);
    player.tube(5);
    player.tube(1);
    EXPECT_EQ(player.board().lifted, 0) << "it is about to turn";
    player.wait(1.5);
    EXPECT_EQ(player.board().tubes, (Tubes{{2, 1}, {2, 1, 1}, {3, 3, 2, 1}, {2}, {3, 3}}));
    expectBallsAtRest();

    for (int undo = 0; undo < 2; ++undo) {
        player.tap("Undo");
        player.wait(1.5);
    }
    EXPECT_EQ(player.board().tubes, start);
    expectBallsAtRest();
}

TEST(BallPlay, BallsTakeANewSkinAtOnce) {
    BallTable table({{3}, {3, 3, 3}});
    SkinCtr::instance->SetBallSkinID(4);
    const Ball& ball = *bottleNumber(1).balls.peek();
    EXPECT_EQ(ball.img_bottom->sprite().name(), "balls/4/3");
    table.player.tube(1);
    table.player.wait(0.1);
    EXPECT_EQ(ball.img_bottom->sprite().name(), "balls/4/3") << "also in motion";
}

TEST(BallPlay, ABattleCountsBottlesAndIsWonByASolvedBoard) {
    Player player({kBallVersion});
    player.bootAt(kQuietLevel);
    int score = 0;
    int solved = 0;
    // The score arrives as signed changes, so an undo that opens a complete bottle takes its point
    // away again. Both handlers are connected before the battle starts, so no change is missed.
    gameEvents().battleScored.connect(&ballGame(), [&score](int change) { score += change; });
    gameEvents().battleSolved.connect(&ballGame(), [&solved] { ++solved; });
    ballGame().setBattleMode(true);
    ballGame().startLevel();
    EXPECT_FALSE(player.canTap("AdToTip"));

    player.solveLevel();
    player.waitUntilStill();
    EXPECT_EQ(score, ballGame().board->position().colourCount());
    ballGame().boosters->Undo(true);
    EXPECT_EQ(score, ballGame().board->position().colourCount() - 1);
    // Undoing after the win neither takes it back nor reports it a second time, and the battle
    // leaves the chosen level alone.
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(GameState::chosenLevel(), kQuietLevel);
}

} // namespace

} // namespace vialmix
