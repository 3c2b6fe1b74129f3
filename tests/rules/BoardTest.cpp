/*
 * Pins down how units move between tubes and when a board is won or stuck, and also how containers
 * are split into rows and battles are timed.
 */
#include <gmock/gmock.h>

#include "rules/BattleSchedule.h"
#include "rules/Board.h"
#include "rules/RowSplit.h"

namespace vialmix {
namespace {

using testing::ElementsAre;

TEST(BoardTest, AMoveCarriesAsMuchOfTheTopRunAsFits) {
    // Tubes are listed from the bottom up and hold four. In the second case three units of colour
    // 2 lie on top but the target has one free place, so just one moves. Colour 0 is a colour, not
    // a gap.
    const struct {
        Tube from, to, fromAfter, toAfter;
    } cases[] = {
        {{2, 1, 1, 1}, {}, {2}, {1, 1, 1}},     {{1, 2, 2, 2}, {3, 3, 2}, {1, 2, 2}, {3, 3, 2, 2}},
        {{0, 1, 0}, {0}, {0, 1}, {0, 0}},       {{1}, {1, 2}, {1}, {1, 2}},
        {{1}, {2, 2, 2, 1}, {1}, {2, 2, 2, 1}}, {{}, {1}, {}, {1}},
    };
    for (const auto& [from, to, fromAfter, toAfter] : cases) {
        Board board{{from, to}};
        EXPECT_EQ(board.play(0, 1).count, from.size() - fromAfter.size());
        EXPECT_EQ(board, (Board{{fromAfter, toAfter}}));
    }
    Board board{{{1}, {}}};
    // A target before the first tube, the source itself and a target past the last tube all move
    // nothing.
    for (int to : {-1, 0, 2}) {
        EXPECT_EQ(board.play(0, to).count, 0);
    }
}

TEST(BoardTest, IsWonOnlyWithEveryTubeCompleteOrEmpty) {
    EXPECT_TRUE((Board{{{1, 1, 1, 1}, {}, {2, 2, 2, 2}}}).isWon());
    EXPECT_FALSE((Board{{{1, 1}, {1, 1}}}).isWon());
    EXPECT_FALSE((Board{{{2, 1, 1, 1}, {}}}).isWon());
}

TEST(BoardTest, OnlyAWholeRunOrAnEmptyTubeAvertsADeadEnd) {
    // A unit of colour 1 may still move, as tube 1 has one free place, but the run of two does not
    // fit whole. With {3, 1} as the target it does.
    Board board{{{2, 3, 1, 1}, {3, 2, 1}}};
    EXPECT_FALSE(board.legalMoves().empty());
    EXPECT_TRUE(board.isDeadEnd());
    EXPECT_FALSE((Board{{{2, 3, 1, 1}, {3, 1}}}).isDeadEnd());
    EXPECT_FALSE((Board{{{1, 1, 1, 1}, {}}}).isDeadEnd());
}

TEST(RowSplitTest, TheGamesDifferInWhereTheOddContainerGoes) {
    EXPECT_EQ(RowSplit::forBottles(5), (RowSplit{5, 0}));
    EXPECT_EQ(RowSplit::forPipes(6), (RowSplit{3, 3}));
    EXPECT_EQ(RowSplit::forPipes(7), (RowSplit{4, 3}));
    EXPECT_EQ(RowSplit::forBottles(7).placeOf(2), 2);
    // Container 2 keeps its own number as its place, while container 3 jumps to 8, so the first
    // row of seven ends after three.
    EXPECT_EQ(RowSplit::forBottles(7).placeOf(3), 8);
}

TEST(BattleScheduleTest, FollowsTheFirstArrivalsOutsideTheLastTwoSources) {
    const std::vector from{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 4, 5, 5};
    const std::vector to{1, 4, 0, 5, 1, 2, 0, 4, 2, 3, 0, 1, 2, 3};
    EXPECT_THAT(battleSchedule(from, to), ElementsAre(2.5f, 5, 6, 7));
    EXPECT_THAT(battleSchedule(std::vector{0}, std::vector{1}), ElementsAre());
    EXPECT_THAT(battleSchedule({}, {}), ElementsAre());
}

} // namespace
} // namespace vialmix
