#include <string_view>

#include <gtest/gtest.h>

#include "core/state/Boosters.h"

namespace vialmix {
namespace {

// The numbers are those that the boosters have always had, and each names its own stock and ad.
TEST(BoostType, EachNumberNamesItsBoosterWithItsStockAndItsAd) {
    struct Row {
        int number;
        BoostType type;
        std::string_view stockKey;
        AdType ad;
    };
    const Row rows[] = {
        {0, BoostType::undo, "undo", AdType::GameViewAddUndo},
        {1, BoostType::pass, "passHint", AdType::GameViewPassLevel},
        {2, BoostType::add, "hint", AdType::GameViewAddBottle},
        {3, BoostType::tip, "tip_hint", AdType::GameViewTip},
    };
    EXPECT_EQ(kBoosterCount, std::size(rows));
    for (const Row& row : rows) {
        const BoosterKind& kind = boosterKind(static_cast<BoostType>(row.number));
        EXPECT_EQ(kind.booster, row.type) << row.number;
        EXPECT_EQ(kind.stock.key, row.stockKey) << row.number;
        EXPECT_EQ(kind.ad, row.ad) << row.number;
        EXPECT_EQ(boosterPaidBy(row.ad), &kind) << row.number;
    }
}

} // namespace
} // namespace vialmix
