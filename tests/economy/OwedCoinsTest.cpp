#include <climits>

#include <gtest/gtest.h>

#include "core/state/GameState.h"
#include "economy/win/WinViewCtr.h"
#include "platform/Preferences.h"
#include "support/Player.h"

namespace vialmix {
namespace {

/// The coins of a daily gift box after the first.
constexpr int kDailyGiftCoins = 300;

struct OwedNote {
    const char* key;
    /// The most that the prize behind the note ever pays.
    int most;
};

// A game that ended between a prize and its payment pays it at the next start, from a note in the
// store. A note that owes more than the prize could pay was not written by the game.
TEST(OwedCoins, AStartPaysAnHonestNoteInFullAndAForgedOneNoMoreThanThePrize) {
    const OwedNote notes[] = {{"unpaid_win_coins", WinViewCtr::kMostCoins},
                              {"unpaid_gift_coins", kDailyGiftCoins}};
    for (const OwedNote& note : notes) {
        for (const int owed : {note.most, note.most + 1, 1'000'000, INT_MAX}) {
            SCOPED_TRACE(testing::Message() << note.key << ' ' << owed);
            Player player;
            secretStore().setInt(note.key, owed);
            player.boot();
            player.wait(1);
            if (owed == note.most) {
                EXPECT_EQ(GameState::coin.GetValue(), owed);
            } else {
                EXPECT_LE(GameState::coin.GetValue(), note.most);
            }
            EXPECT_EQ(secretStore().getInt(note.key), 0);
        }
    }
}

} // namespace
} // namespace vialmix
