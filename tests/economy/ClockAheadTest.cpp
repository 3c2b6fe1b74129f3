/*
 * Moves the clock forwards and backwards around daily offers and free spins, and checks that a
 * grant dated in the future neither locks the player out for years nor earns extras. The first two
 * tests play through the views, where each shift adds to the ones before it. The last one feeds
 * grant lists straight to `datedBehind` and passes the result to `nextDue`.
 */
#include <gmock/gmock.h>

#include "core/state/GrantHistory.h"
#include "economy/wheel/SpinTimeCtr.h"
#include "platform/Clock.h"
#include "support/Player.h"

namespace vialmix {
namespace {

constexpr int kLevel = 8;
// Three years of 365 days and one of 366.
constexpr double kFourYears = 1461.0 * kSecondsPerDay;

/// The offers that greet the player once a day, by the view that each opens.
class DailyOffer : public testing::TestWithParam<const char*> {
protected:
    /// Boots `days` later, tells whether the offer greeted the player, and leaves it untaken.
    bool greetsAfter(double days) {
        player.relaunch(days * kSecondsPerDay);
        player.boot();
        player.wait(3);
        const bool greets = player.isOpen(GetParam());
        player.declineOffers();
        return greets;
    }

    Player player;
};

INSTANTIATE_TEST_SUITE_P(Offers, DailyOffer, testing::Values("firstWinView", "spinView"));

TEST_P(DailyOffer, ADayGivenAheadOfTheClockCountsAsTodayAndMovingTheClockEarnsNothing) {
    player.allowOffers();
    player.bootAt(kLevel);
    player.declineOffers();

    EXPECT_TRUE(greetsAfter(kFourYears / kSecondsPerDay));
    // The clock is now one day after the first boot. The offer given four years ahead counts for
    // this day, so it can greet again only on the next.
    EXPECT_FALSE(greetsAfter(-kFourYears / kSecondsPerDay + 1)) << "the day ahead is today's";
    EXPECT_TRUE(greetsAfter(1)) << "held back until the day given ahead";
    // Counted from the first boot, the last offer came on day 2. These shifts lead to days 2, -3,
    // 2, 0, 1, 2, -38 and 2, none of them later, so nothing is due until day 3 below.
    for (const double days : {0, -5, 5, -2, 1, 1, -40, 40}) {
        EXPECT_FALSE(greetsAfter(days)) << days;
    }
    EXPECT_TRUE(greetsAfter(1));
}

TEST(FreeSpin, ASpinAheadOfTheClockCountsAsNowAndTheCountdownTellsTheWholeWait) {
    const auto countdownReads = [](Player& player, const char* text) {
        player.open("spinView");
        const bool reads = player.hasText(text) && !player.canTap("freeBtn");
        player.declineOffers();
        return reads;
    };
    Player player;
    player.bootAt(kLevel);
    player.relaunch(kFourYears);
    player.boot();
    // Records a spin at a time that lies four years ahead once the clock goes back.
    SpinTimeCtr::SetLastSpinTime(wallClock().localTime());

    player.relaunch(-kFourYears);
    player.boot();
    EXPECT_TRUE(countdownReads(player, "01:59:"));
    wallClock().shift(2 * kSecondsPerHour);
    player.open("spinView");
    ASSERT_TRUE(player.canTap("freeBtn"));

    // Back and forth: the spin still waits two hours by the clock, and the countdown says so.
    player.tap("freeBtn");
    player.waitUntilOpen("spinGiftView");
    player.tapWhenReady("GetGift");
    // The spin is due two hours after it was made. Two hours back, the wait is four; thirty back,
    // it is 32. A hundred back, it is no longer the clock's 102 hours but four. Each return to the
    // spin's own time shows two hours again, a few seconds on.
    for (const auto& [hours, countdown] : {std::pair{-2, "03:59:"},
                                           {2, "01:59:"},
                                           {-30, "31:59:"},
                                           {30, "01:59:"},
                                           {-100, "03:59:"},
                                           {100, "01:59:"}}) {
        wallClock().shift(hours * kSecondsPerHour);
        EXPECT_TRUE(countdownReads(player, countdown)) << hours;
    }
    wallClock().shift(2 * kSecondsPerHour);
    player.open("spinView");
    EXPECT_TRUE(player.canTap("freeBtn"));
}

TEST(GrantsAhead, CountAsTheNextOnesDue) {
    using Grants = std::vector<Grant>;
    constexpr std::int64_t kNow = 100;
    constexpr std::int64_t kInterval = 10;
    // Builds a full history of `kKeptGrants` entries, one interval apart.
    const auto kept = [](std::int64_t from) {
        Grants grants;
        for (std::size_t i = 0; i < kKeptGrants; ++i) {
            const std::int64_t at = from + static_cast<std::int64_t>(i) * kInterval;
            grants.push_back({at, at});
        }
        return grants;
    };
    // The first number of a grant is the time it counts from, the second the clock time it was
    // given. Only the first is moved. With 95 already given, 300 and 900 become 105 and 115, each
    // an interval after the one before, and the next is due at 125.
    const struct {
        const char* what;
        Grants grants, dated;
        std::int64_t due;
    } cases[] = {
        {"none ahead", {{50, 50}, {95, 95}}, {{50, 50}, {95, 95}}, 105},
        {"one far ahead", {{50, 50}, {900, 900}}, {{50, 50}, {100, 900}}, 110},
        {"two, after a recent one",
         {{95, 95}, {300, 300}, {900, 900}},
         {{95, 95}, {105, 300}, {115, 900}},
         125},
        {"one a little ahead", {{50, 50}, {150, 150}}, {{50, 50}, {100, 150}}, 160},
        {"one whose clock time has passed since", {{40, 120}}, {{40, 120}}, 130},
        {"all kept ahead", kept(500), kept(500), 500 + 16 * kInterval},
    };
    for (const auto& [what, grants, dated, due] : cases) {
        SCOPED_TRACE(what);
        const Grants found = datedBehind(grants, kNow, kInterval);
        EXPECT_EQ(found, dated);
        // Asked at 120, twenty after the dating. The answer may lie in the past, as with 105 for
        // the first case.
        EXPECT_EQ(nextDue(found, kNow + 20, kInterval), due);
    }
}

} // namespace
} // namespace vialmix
