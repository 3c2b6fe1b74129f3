/*
 * Checks the rank list from the first drawn rank to the top place: how far a win lifts the player,
 * when the list opens, and what its rows show. The rank lives both in RankViewCtr::rank and in the
 * plain store, and the store changes before the list plays the rise, so several tests compare the
 * two at set moments. Tests that need a certain rank write it to the store before booting. The
 * last test samples the random names directly.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "challenges/rank/RankItem.h"
#include "challenges/rank/RankViewCtr.h"
#include "challenges/rank/Rivals.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Preferences.h"
#include "support/Player.h"
#include "ui/game/WinHandOver.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

// Dereferences the view's instance, so the scene must have been booted.
RankViewCtr& list() {
    return *RankViewCtr::instance;
}

int storedRank() {
    return plainStore().getInt("rank_key");
}

std::string storedName(int place) {
    return plainStore().getText("name_key_" + std::to_string(place));
}

/// The numbers of the five rows in sight, from the top; 0 for a gap, -1 where two rows overlap.
std::vector<int> placesInSight() {
    // The player's own row is kept apart from the rivals' rows, so it is added here to be placed
    // with them.
    std::vector<const RankItem*> rows(list().rankItems.begin(), list().rankItems.end());
    rows.push_back(list().rankItem_self);
    const Node& well = *list().rankItem_self->node().parent();
    std::vector<int> places(5);
    for (const RankItem* row : rows) {
        const float y = well.toLocal(row->node().worldPosition()).y;
        // Height 0 in the well is the middle line, 2. A row two pitches up gives 2 - 2 = 0, the
        // top line, and one pitch down gives 3. Rows beyond the five lines are dropped by the
        // check below.
        const long line = 2 - std::lround(y / RankViewCtr::kRowPitch);
        if (row->node().shown() && line >= 0 && line < 5) {
            // A line still at 0 is free and takes the row's number. Any further row turns it to
            // -1, and it stays so.
            places[line] = places[line] == 0 ? std::stoi(row->rankTxt->text()) : -1;
        }
    }
    return places;
}

/// At the low ranks a win may gain nothing.
void winUntilTheListOpens(Player& player) {
    // The limit of 30 tries keeps a list that does not open from looping for ever; the assertion
    // below then reports it.
    for (int wins = 0; wins < 30 && !player.isOpen("rankView"); ++wins) {
        RankViewCtr::instance->TryOpenRankView_PassGame();
    }
    ASSERT_TRUE(player.isOpen("rankView"));
}

TEST(RankList, ANewPlayerDrawsARankThatLastsAndADamagedOneIsDrawnAgain) {
    Player player;
    player.boot();
    const int drawn = storedRank();
    EXPECT_TRUE(drawn >= 11201 && drawn <= 11250) << drawn;

    // Another seed would draw another rank, so finding the same one shows that it was read from
    // the store.
    player.options.seed = 2;
    player.relaunch();
    player.boot();
    EXPECT_EQ(*RankViewCtr::rank, drawn);

    player.relaunch();
    // Written after the relaunch and before the boot, so that the boot meets the damaged value.
    plainStore().setInt("rank_key", -7);
    player.boot();
    EXPECT_GE(storedRank(), 11201);
}

TEST(RankList, GainsShrinkTowardsTheTop) {
    struct Case {
        int rank, least, most;
    };
    const Player player;
    // The cases stand on both sides of a step: 9200 and 9199, 700 and 699. At rank 1 there is
    // nothing left to gain.
    for (const Case& c : {Case{9200, 17, 23},
                          {9199, 14, 22},
                          {700, 5, 11},
                          {699, 1, 5},
                          {150, 0, 2},
                          {2, 0, 1},
                          {1, 0, 0}}) {
        *RankViewCtr::rank = c.rank;
        std::set<int> gains;
        // Both ends of the range must turn up exactly, so the number of draws has to be large
        // enough to make missing one very unlikely. The set is sorted, which puts the least gain
        // first and the greatest last.
        for (int i = 0; i < 300; ++i) {
            gains.insert(RankViewCtr::GetRankUp());
        }
        EXPECT_EQ(*gains.begin(), c.least) << c.rank;
        EXPECT_EQ(*gains.rbegin(), c.most) << c.rank;
    }
}

TEST(RankList, EveryWinFromTheFourthRisesAndEverySecondOneShowsIt) {
    for (const char* version : {"version=2.0", kBallVersion}) {
        SCOPED_TRACE(version);
        Player player({version});
        player.bootAt(3);
        for (const auto& [won, shown] : {std::pair{3, false}, {4, true}, {5, false}, {6, true}}) {
            SCOPED_TRACE(won);
            const int before = storedRank();
            player.solveLevel();
            const auto winViewOpen = [] { return GameSenceViewCtr::instance->isWinViewOpen(); };
            // Either view may follow the level, so the wait accepts both and the assertion below
            // says which one was due.
            player.waitUntil([&] { return player.isOpen("rankView") || winViewOpen(); });
            ASSERT_EQ(player.isOpen("rankView"), shown);
            EXPECT_EQ(winViewOpen(), !shown);
            // A smaller number is a better rank. Win 5 must already lower the stored one, although
            // the list stays closed until win 6.
            EXPECT_EQ(storedRank() < before, won >= 4) << "stored before the rise is shown";
            if (shown) {
                player.wait(1);
                // The back key must not skip the list: the continue button still has to appear and
                // lead to the win view.
                player.back();
                EXPECT_TRUE(player.driver().screen().buttons.empty());
                EXPECT_TRUE(player.hasText("Lv." + std::to_string(won)));
                player.tapWhenReady("rankViewContinueBtn");
                EXPECT_TRUE(winViewOpen());
            }
            player.tapWhenReady("nextBtn");
            player.waitUntil([&] { return !winViewOpen(); });
            player.wait(1);
            // Other views may open once the win view has closed. Up to three are dismissed so that
            // the next level can be played.
            for (int i = 0; i < 3 && AllViewTool::anyOpen(); ++i) {
                player.back();
                player.wait(1);
            }
        }
    }
}

TEST(RankList, ARiseLeavesTheRowsInOrderAndPushesTheOvertakenRivalDown) {
    for (const int from : {11200, 500, 30, 4, 3, 2}) {
        SCOPED_TRACE(from);
        Player player;
        plainStore().setInt("rank_key", from);
        plainStore().setInt("battle_txKey", 4);
        player.bootAt(8);
        // The player stands on the middle line where possible: rank 30 gives 28 to 32. Near the
        // top the window stops at 1, so rank 2 gives 1 to 5.
        const auto around = [](int rank) {
            const int top = std::max(rank - 2, 1);
            return std::vector{top, top + 1, top + 2, top + 3, top + 4};
        };
        winUntilTheListOpens(player);
        // The new rank is in the store as soon as the list opens, while the name at that place is
        // still the rival's who is about to be overtaken.
        const int to = storedRank();
        const std::string overtaken = storedName(to);

        player.wait(1.1);
        EXPECT_EQ(placesInSight(), around(from));
        // This reaches 3.5 seconds, when the old rank must still stand and the continue button
        // must not react. By 4.1 seconds the rise is complete.
        player.wait(2.4);
        EXPECT_EQ(*RankViewCtr::rank, from);
        EXPECT_FALSE(player.canTap("rankViewContinueBtn"));
        player.wait(0.6);
        EXPECT_EQ(*RankViewCtr::rank, to);
        EXPECT_EQ(placesInSight(), around(to));
        EXPECT_EQ(storedName(to + 1), overtaken);

        for (const RankItem* step : list().rankItems_123) {
            const bool own = step->rank == to;
            EXPECT_EQ(step->rank123_youName->shown(), own);
            EXPECT_EQ(step->nameTxt->node().shown(), !own);
            EXPECT_EQ(step->nameTxt->text(), storedName(step->rank));
            // The 4 is the avatar stored before the boot, whose flag the player's own step must
            // show.
            EXPECT_EQ(step->ctyImg->sprite().name(), Rivals::flagPicture(own ? 4 : step->ctyIndex));
        }
        player.tap("rankViewContinueBtn");
        player.wait(0.5);
        EXPECT_FALSE(player.isOpen("rankView"));
        EXPECT_TRUE(GameSenceViewCtr::instance->isWinViewOpen());
    }
}

TEST(RankList, TheLeaderGoesStraightToTheWinView) {
    Player player;
    plainStore().setInt("rank_key", 1);
    player.bootAt(8);
    player.tap("OpenRankViewBtn");
    player.wait(1);
    EXPECT_EQ(placesInSight(), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_TRUE(player.hasText("You"));
    player.back();
    player.wait(1);

    // Four wins in a row cover both turns of the rule that every second win shows the list.
    for (int wins = 0; wins < 4; ++wins) {
        showRankOrWinView();
        EXPECT_FALSE(player.isOpen("rankView"));
    }
    EXPECT_TRUE(GameSenceViewCtr::instance->isWinViewOpen());
    EXPECT_EQ(storedRank(), 1);
}

TEST(RankList, RivalsShowTheirFlagsAndThePlayerTheFlagOfTheAvatarWorn) {
    Player player;
    plainStore().setInt("battle_txKey", skinPictures::kAvatarCount - 1);
    player.bootAt(8);
    player.tap("OpenRankViewBtn");
    player.waitUntilOpen("rankView");
    std::set<int> flags;
    for (const RankItem* row : list().rankItems) {
        EXPECT_EQ(row->ctyImg->sprite().name(), Rivals::flagPicture(row->ctyIndex));
        flags.insert(row->ctyIndex);
    }
    // Guards against rows that all carry the same flag, which would satisfy the comparison in the
    // loop.
    EXPECT_GT(flags.size(), 10u);
    player.wait(0.1);
    EXPECT_EQ(list().rankItem_self->ctyImg->sprite().name(),
              Rivals::flagPicture(skinPictures::kAvatarCount - 1));

    for (int flag = 0; flag < Rivals::kPictureCount; ++flag) {
        EXPECT_GT(list().ctySprites[flag].size().x, 0) << "every flag that a place can draw";
    }
}

TEST(RankList, RivalsKeepTheirNamesAndPicturesAcrossLaunches) {
    Player player;
    // Boots the game itself, so a second call needs a relaunch first.
    const auto look = [&player] {
        player.bootAt(8);
        player.tap("OpenRankViewBtn");
        player.waitUntilOpen("rankView");
        std::vector<std::pair<std::string, int>> rivals;
        for (const RankItem* row : list().rankItems) {
            rivals.emplace_back(row->nameTxt->text(), row->ctyIndex);
        }
        player.tap("rankViewCloseBtn");
        return rivals;
    };
    const auto first = look();
    // With enough different rivals, equal lists after the relaunch mean that they were stored
    // rather than alike by default. The new seed rules out a repeated draw.
    EXPECT_GT(std::set(first.begin(), first.end()).size(), 20u);
    player.options.seed = 2;
    player.relaunch();
    EXPECT_EQ(look(), first);
}

TEST(PlayerNames, AreGivenNamesInOneCaseNumberedPlayersOrJumbles) {
    const Player player;
    // Six hexadecimal digits, the first of them not 0, as in "Player1A2B3C".
    const testing::Matcher<std::string> numbered =
        testing::MatchesRegex("Player[1-9A-F][0-9A-F]{5}");
    PlayerNames names;
    int numberedCount = 0;
    int upperCount = 0;
    std::set<std::string> seen;
    for (int i = 0; i < 10000; ++i) {
        // insert() gives the stored name even for a duplicate, so repeated names still count in
        // both totals.
        const std::string& name = *seen.insert(names.GetRandomName()).first;
        numberedCount += numbered.Matches(name);
        // Only the letters a to z rule a name out. "BJÖRN" counts as upper case because the bytes
        // of its Ö lie outside that range, while a numbered name does not, owing to "layer".
        upperCount += std::ranges::none_of(name, [](char c) { return c >= 'a' && c <= 'z'; });
    }
    EXPECT_NEAR(numberedCount, 2000, 200);
    EXPECT_NEAR(upperCount, 4500, 200);
    EXPECT_TRUE(seen.contains("BJÖRN") && seen.contains("björn"));
}

} // namespace
} // namespace vialmix
