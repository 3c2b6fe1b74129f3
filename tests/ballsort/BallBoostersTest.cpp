/*
 * Tests the ball game's boosters and its paid replay of a solution. A table of boosters is crossed
 * with four ways of paying, and each pair runs in a fresh player. The replay tests share a start,
 * which returns the board as it stood, and a closing check that the same board is back in the
 * player's hands.
 */
#include "BallTable.h"
#include "ballsort/replay/BallReplay.h"
#include "engine/scene/Engine.h"
#include "ui/game/PaidAnswers.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

constexpr const char* kBoostShop = "boostBuyView_ct_withTip";

// The first two ways must deliver the booster; the last two must not.
enum class Payment { Stock, Ad, AdClosedEarly, NoAd };

struct Booster {
    const char* name;
    StoredValue<int>* stock;
    /// Asks for it with an empty or a filled stock.
    std::function<void(Player&)> request;
    // Whether the booster has had its effect, judged from the game and not from the payment.
    std::function<bool(Player&)> arrived;
    // Decides whether a failed payment should lead to the boost shop.
    bool isSoldInShop = true;
};

void moveToLastBottle(Player& player) {
    player.move(1, static_cast<int>(player.board().tubes.size()));
}

const std::vector<Booster> kBoosters{
    {"undo", &GameState::undoHint,
     [](Player& player) {
         moveToLastBottle(player);
         player.tap("Undo");
     },
     [](Player& player) {
         // An undo from stock leaves the last bottle empty again, while an ad may show instead as
         // a stock of 5.
         return player.board().tubes.back().empty() || GameState::undoHint.GetValue() == 5;
     }},
    {"bottle", &GameState::addBottleHint, [](Player& player) { player.tap("AdToAddBottle"); },
     [](Player& player) { return player.board().tubes.size() > ballGame().level.data.size(); }},
    {"replay", &GameState::tipHint, [](Player& player) { player.tap("AdToTip"); },
     [](Player&) { return ballGame().isReplaying(); }},
    {"skip", &GameState::passHint,
     [](Player& player) {
         const bool needsAd = GameState::passHint.GetValue() == 0;
         player.tap("Restart");
         player.wait(1);
         player.tap("passBtn");
         EXPECT_FALSE(player.canTap("passBtn")) << "a second tap must not skip a second level";
         // With stock, the single tap on the button is enough; without it, the view that offers
         // the ad comes in between.
         if (needsAd) {
             player.waitUntilOpen("passView");
             player.tap("AdToPass");
         }
     },
     [](Player& player) { return player.board().level == kQuietLevel + 1; }, false},
};

void expectOutcome(const Booster& booster, Payment payment) {
    Player player({kBallVersion, payment == Payment::NoAd ? "ads=none" : "ads=screen"});
    player.bootAt(kQuietLevel);
    // Starting from 2 tells one booster spent, which leaves 1, from a stock that was untouched or
    // emptied.
    booster.stock->SetValue(payment == Payment::Stock ? 2 : 0);
    booster.request(player);
    if (payment == Payment::Ad || payment == Payment::AdClosedEarly) {
        player.waitUntilOpen("AdScreen");
        // Three seconds let the ad count as watched; closing it at once must earn nothing.
        player.wait(payment == Payment::Ad ? 3 : 0);
        player.tap("AdClose");
    }
    player.wait(1.5);

    const bool isPaid = payment == Payment::Stock || payment == Payment::Ad;
    EXPECT_EQ(booster.arrived(player), isPaid);
    // The shop opens only after a failed payment for something it sells. The skip is not sold
    // there, so for it the shop stays shut in all four cases.
    EXPECT_EQ(player.isOpen(kBoostShop), !isPaid && booster.isSoldInShop);
    if (payment == Payment::Stock) {
        EXPECT_EQ(booster.stock->GetValue(), 1);
    }
}

TEST(BallBoosters, EachComesFromStockOrAWholeAdAndNeverOtherwise) {
    for (const Booster& booster : kBoosters) {
        for (const Payment payment :
             {Payment::Stock, Payment::Ad, Payment::AdClosedEarly, Payment::NoAd}) {
            SCOPED_TRACE(testing::Message() << booster.name << ' ' << static_cast<int>(payment));
            expectOutcome(booster, payment);
        }
    }
}

TEST(BallBoosters, TheExtraBottleJoinsTheShorterRowOnceALevel) {
    // The number of bottles, then the index expected for the added one. A bottle's number and its
    // index differ: with 5 bottles, the sixth has index 8.
    const std::vector<std::pair<int, int>> placeByBottleCount{{4, 4}, {5, 8}, {6, 11}, {7, 3}};
    for (const auto& [count, place] : placeByBottleCount) {
        std::vector<Tube> tubes{{1, 2, 1, 2}, {2, 1, 2, 1}};
        // The added tubes are empty: a count of 4 gives two full bottles and two empty ones.
        tubes.resize(count);
        BallTable table(tubes);
        GameState::addBottleHint.SetValue(2);
        // Lifts a ball first, so that the bottle arrives in the middle of a move.
        table.player.tube(1);
        table.player.tap("AdToAddBottle");
        table.player.wait(0.1);
        EXPECT_EQ(bottleNumber(count + 1).index, place);
        EXPECT_FALSE(table.player.canTap("AdToAddBottle"));
        expectBallsAtRest();

        // A restart takes the extra bottle away and offers it again.
        table.player.tap("Restart");
        table.player.waitUntilStill();
        EXPECT_EQ(std::ssize(table.player.board().tubes), count);
        EXPECT_TRUE(table.player.canTap("AdToAddBottle"));
    }
}

TEST(BallBoosters, AFullBoardOffersNoExtraBottle) {
    std::vector<Tube> tubes{{1}, {1, 1, 1}};
    // With every place taken there is no room for one more, even though the level has not used its
    // extra bottle.
    tubes.resize(kMaxTubes);
    BallTable table(tubes);
    EXPECT_FALSE(table.player.canTap("AdToAddBottle"));
}

/// Starts the paid replay, and returns the board as it stood.
Tubes startReplay(Player& player, int level) {
    player.bootAt(level);
    // Copied before the replay, whose moves change the board.
    Tubes start = player.board().tubes;
    GameState::tipHint.SetValue(1);
    player.tap("AdToTip");
    return start;
}

void expectLevelHandedBack(Player& player, const Tubes& start) {
    player.waitUntil([] { return !ballGame().isReplaying(); }, "the player's turn");
    // A replay move that was still to come would show within this wait as a changed board.
    player.wait(3);
    EXPECT_EQ(player.board().tubes, start);
    // Neither the replay nor a pause may leave the game's clock faster, slower or stopped.
    EXPECT_EQ(engine().timeScale(), 1);
    EXPECT_TRUE(player.canTap("Undo"));
    EXPECT_FALSE(player.canTap("passBtn"));
}

TEST(BallSolutionReplay, PlaysToTheEndAndThePlayerCanThenWin) {
    int mostColours = 0;
    for (const int level : {7, 30, 303, 1204, 1998, 2000, 2468}) {
        SCOPED_TRACE(level);
        Player player({kBallVersion});
        const Tubes start = startReplay(player, level);
        // Remembers the most colours met, so that the last check can prove that the list includes
        // a level with the full number.
        mostColours = std::max(mostColours, ballGame().board->position().colourCount());
        // Taps on bottles are refused while the replay plays.
        EXPECT_FALSE(player.tube(1));
        player.waitUntilOpen("tipActPassView", 120);
        EXPECT_TRUE(ballGame().board->isSolved());
        // The replay solves the board without counting as a win; only the player's own solution
        // below raises the level.
        EXPECT_EQ(GameState::storedLevel(), level);

        player.tap("PassTipAct");
        expectLevelHandedBack(player, start);
        EXPECT_TRUE(isAnswerPaid());
        player.solveLevel();
        player.waitUntilStill();
        EXPECT_EQ(GameState::storedLevel(), level + 1);
    }
    EXPECT_EQ(mostColours, kMaxColours);
}

TEST(BallSolutionReplay, EveryWayOutOfAPauseGivesTheLevelBack) {
    // Back from the dialog that the stop button opens, the skip button, and a new start of the
    // level by code.
    const std::vector<std::function<void(Player&)>> waysOut{
        [](Player& player) {
            player.tap("StopTipAct");
            player.waitUntilOpen("tipActPassView");
            player.back();
        },
        [](Player& player) { player.tap("PassTipAct"); },
        [](Player&) { ballGame().startLevel(); },
    };
    for (const auto& leave : waysOut) {
        Player player({kBallVersion});
        const Tubes start = startReplay(player, kQuietLevel);
        player.wait(2);
        player.tap("tipActZt");
        player.wait(5);
        // Five seconds after the pause the count must still be at the second move.
        EXPECT_TRUE(player.hasText("2/")) << player.describeScreen();
        leave(player);
        expectLevelHandedBack(player, start);

        player.tap("AdToTip");
        EXPECT_TRUE(player.canTap("tipActZt")) << "a second replay is free and not paused";
    }
}

TEST(BallSolutionReplay, CanBeResumedHoweverEarlyItWasPaused) {
    Player player({kBallVersion});
    startReplay(player, kQuietLevel);
    // Pauses and resumes once a frame through the first 12 frames, 0.2 seconds, to catch the
    // moments before the first ball moves. The same call does both, so each pass ends with the
    // replay running.
    for (int frame = 0; frame < 12; ++frame) {
        ASSERT_TRUE(player.canTap("tipActZt")) << frame;
        ballGame().replay->ZtTipAct();
        ASSERT_TRUE(player.canTap("tipActPlay")) << frame;
        ballGame().replay->ZtTipAct();
        player.wait(1.0 / 60);
    }
}

TEST(BallSolutionReplay, TheLessonOfTheExtraBottleWaitsUntilItIsOver) {
    Player player({kBallVersion});
    const Tubes start = startReplay(player, 4);
    player.wait(1);
    EXPECT_TRUE(player.canTap("tipActZt"));
    player.tap("PassTipAct");
    expectLevelHandedBack(player, start);
    // The lesson's button may appear only now, when the replay no longer needs the board.
    EXPECT_TRUE(player.canTap("AddBottle_Guide4"));
}

TEST(BallSolutionReplay, ALevelWithoutOneCostsNothing) {
    for (const int level : {3, 55}) {
        Player player({kBallVersion});
        player.bootAt(level);
        GameState::tipHint.SetValue(1);
        // Called directly, so the refusal is tested whatever the button's state.
        ballGame().replay->AdToTip();
        EXPECT_TRUE(GameSenceViewCtr::instance->lockFlag->active());
        EXPECT_FALSE(ballGame().isReplaying());
        // The stock may be spent only once there is a replay to show.
        EXPECT_EQ(GameState::tipHint.GetValue(), 1);
    }
}

} // namespace

} // namespace vialmix
