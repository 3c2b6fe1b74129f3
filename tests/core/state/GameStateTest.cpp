/*
 * Covers the small pieces of game state that need no full game: bounded and observable stored
 * values, the undo stack, the test groups and the daily challenge's bookkeeping. Tests that touch
 * the stores build their own `TestPlatform` first, so nothing carries over between them. Several
 * write an entry directly to a store to see how the accessors read it.
 */
#include <climits>

#include <gmock/gmock.h>

#include "core/state/ContrastTestCtr.h"
#include "core/state/DailyChallengeData.h"
#include "core/state/GameState.h"
#include "core/state/MoveSave.h"
#include "core/state/MyStack.h"
#include "core/state/StateServices.h"
#include "engine/scene/Engine.h"
#include "support/TestPlatform.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(GameState, KeepsLevelsAndStaminaInTheirBounds) {
    TestPlatform game;
    // 366 is the last level kept. Anything higher becomes 50 rather than the nearest bound, so 367
    // and 1000 end alike.
    for (const auto& [wanted, kept] : {std::pair{366, 366}, {367, 50}, {1000, 50}}) {
        GameState::SetBattleLevel(wanted);
        EXPECT_EQ(secretStore().getInt("lvPlayingKey_Battle"), kept);
    }
    // Only the upper bound of 10 is enforced; a negative value is stored as given.
    for (const auto& [wanted, kept] : {std::pair{11, 10}, {-3, -3}}) {
        GameState::SetTili(wanted);
        EXPECT_EQ(plainStore().getInt("tili"), kept);
    }
    // Zero, a negative number and text all read as level 1.
    for (const char* absurd : {"0", "-5", "\"ten\""}) {
        secretStore().putJson("level_playing", absurd);
        EXPECT_EQ(GameState::chosenLevel(), 1) << absurd;
    }
}

TEST(StoredValue, OnlyAChangeNotifiesAndItNeverWrapsAround) {
    TestPlatform game;
    Engine stage;
    std::vector<int> seen;
    GameState::coin.onValueChanged.connect(&stage.root(),
                                           [&] { seen.push_back(GameState::coin.GetValue()); });
    GameState::coin.SetValue(5);
    GameState::coin.ChangeValue(0);
    // 5 + INT_MAX would overflow, so the value stops at INT_MAX. The change by 0 before it adds no
    // entry to `seen`.
    GameState::coin.ChangeValue(INT_MAX);
    EXPECT_THAT(seen, ElementsAre(5, INT_MAX));
}

TEST(MyStack, HoldsNoMoreThanItsCapacityAndYieldsNoneOutsideIt) {
    int a = 0;
    int b = 0;
    MyStack<int*> stack(2);
    EXPECT_EQ(stack[0], nullptr);
    EXPECT_TRUE(stack.Push(&a) && stack.Push(&b));
    EXPECT_FALSE(stack.Push(&a));
    EXPECT_EQ(stack.Pop(), &b);

    EXPECT_THAT(stack.GetEnumerator(), ElementsAre(&a));
    // `Pop` lowers the top but leaves the slot filled: index 1 still reads `&b`, although
    // enumeration yields only `&a`. Indices outside the capacity give null.
    EXPECT_EQ(stack[1], &b);
    EXPECT_EQ(stack[2], nullptr);
    EXPECT_EQ(stack[-1], nullptr);

    stack.Clear();
    stack.Push(&b);
    EXPECT_EQ(stack[0], &b);
    EXPECT_FALSE(MyStack<MoveSave>(kUndoCapacity).Pop());
}

TEST(ContrastTestCtr, TheWaterGroupComesFromItsSetting) {
    // Groups 0 to 2 switch none of the three on. Each round needs a new platform, as the override
    // is given at construction.
    for (int group = 0; group <= 5; ++group) {
        TestPlatform game({.overrides = {"water_group=" + std::to_string(group)}});
        Engine stage;
        addContrastTests(stage.lasting());
        stage.frame(0);
        EXPECT_EQ(ContrastTestCtr::V33IsWaterBtn(), group == 3);
        EXPECT_EQ(ContrastTestCtr::V33IsWaterIn(), group == 4);
        EXPECT_EQ(ContrastTestCtr::V33IsWaterAll(), group == 5);
    }
}

TEST(ContrastTestCtr, KnowsAReturningPlayerByLaunchesOrThePlainEntry) {
    TestPlatform game;
    GameState::appLaunchCount.SetValue(1);
    // A chosen level of 9 doesn't by itself mark a returning player. It takes a second launch or,
    // as below, a `level_playing` entry in the plain store.
    GameState::SetChosenLevel(9);
    EXPECT_FALSE(ContrastTestCtr::CheckContrastNoInternet());
    GameState::appLaunchCount.SetValue(2);
    EXPECT_TRUE(ContrastTestCtr::CheckContrastNoInternet());
    GameState::appLaunchCount.SetValue(1);
    plainStore().setInt("level_playing", 1);
    EXPECT_TRUE(ContrastTestCtr::CheckContrastNoInternet());
}

TEST(DailyChallengeData, AMonthGivesEachTrophyOnceAndNoDayCountsTwice) {
    DailyChallengeData daily;
    daily.ThisMonth = &daily.GetMonthData({2026, 2, 1});
    std::map<int, std::string_view> trophies;
    for (int day = 1; day <= 28; ++day) {
        daily.selectDate({2026, 2, day});
        if (const auto trophy = daily.recordWin(day % 2 == 0); !trophy.empty()) {
            trophies[day] = trophy;
        }
        // A second win on the same day earns nothing, and its `true` must not raise the month's
        // second count on odd days.
        EXPECT_EQ(daily.recordWin(true), "");
    }

    EXPECT_THAT(trophies, ElementsAre(Pair(5, "bronze"), Pair(15, "silver"), Pair(28, "gold")));
    // All 28 days passed, the 14 even ones with `true`, 3 trophies, 28 days in the month. The
    // month key has no zero padding, while the day keys do.
    EXPECT_EQ(daily.monthsData.at("20262"), (DCMonthData{28, 14, 3, 28}));
    EXPECT_EQ(daily.ThisMonth->Percent(), 1.0f);
    EXPECT_EQ(daily.daysData.at("2026-02-03"), (DCDayData{.Passed = 1}));
    // 31 days of January and 28 of February.
    EXPECT_EQ(daily.DayOfYear, 59);
    EXPECT_EQ(daily.SelectDateString(), "2/28");
}

} // namespace
} // namespace vialmix
