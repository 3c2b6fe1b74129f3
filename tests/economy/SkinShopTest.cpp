/*
 * Plays the skin shop in three kinds of scene and checks its cells, its badges and the keys it
 * leaves in the plain store. Most tests walk the table of shelves, which ties a tab's button names
 * to its store keys, price and range of ids. Tests that need a prior state write flags or current
 * ids to the store before booting, then act through taps. Coins are set to an exact amount before
 * a purchase, so that a balance of 0 afterwards proves the price.
 */
#include <gtest/gtest.h>

#include "ShopPlayer.h"
#include "core/state/GameState.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/ShopViewCtr.h"
#include "economy/shop/TipCtr.h"
#include "engine/widgets/ScrollView.h"
#include "platform/Preferences.h"

namespace vialmix {
namespace {

constexpr const char* kBottleGame = "water_group=5";

// One tab of the shop. The tab name is also part of its button names: "Ball" gives "BuyBall" and
// "SelectBall2".
struct Shelf {
    SkinKind kind;
    std::string tab;
    // Followed by an id, this is the key of the ownership flag, which holds 1 for an owned skin,
    // as in "ball_key_new_2".
    std::string flagPrefix;
    // Holds the id of the skin in use. It is separate from the ownership flags, so a skin can be
    // in use without being owned.
    std::string currentKey;
    int price;
    /// Ids 1 to this can be bought.
    int lastForSale;
};

// The order matters: other tables in the tests, such as the pictures and the cells left locked,
// are matched to these rows by position.
const Shelf kShelves[]{
    {SkinKind::Ball, "Ball", "ball_key_new_", "ball_skin_id", 300, 7},
    {SkinKind::Bottle, "Bottle", "bottle_key_new_", "bottl_skin_id", 300, 5},
    {SkinKind::Background, "Bg", "bg_key_new_", "bg_skin_id", 800, 5},
    {SkinKind::Overlay, "Gz", "gz_key_new_", "gz_skin_id", 500, 6},
};

void openShop(Player& player) {
    player.tap("OpenShopView");
    player.waitUntilOpen("shopView_gzct");
}

void closeShop(Player& player) {
    player.tap("CloseBtn");
    player.wait(0.5);
}

void setCoins(int coins) {
    // ChangeValue takes a difference: to reach 300 from 799 it is given -499.
    GameState::coin.ChangeValue(coins - GameState::coin.GetValue());
}

// The member pointer picks which of a cell's nodes to test, such as select or lock_new. A cell's
// position on its page is its id.
std::vector<int> cellsShowing(SkinKind kind, Node* ShopItem::*look) {
    std::vector<int> ids;
    for (int id = 0; const ShopItem* cell : ShopViewCtr::instance->pageOf(kind).cells) {
        if ((cell->*look)->active()) {
            ids.push_back(id);
        }
        ++id;
    }
    return ids;
}

class SkinShopInScene : public testing::TestWithParam<const char*> {
protected:
    Player player{{GetParam()}};
};

TEST_P(SkinShopInScene, SellsEveryOrdinarySkinOnceAndKeepsThemOverARelaunch) {
    player.bootAt(kShopLevel);
    openShop(player);
    for (const Shelf& shelf : kShelves) {
        SCOPED_TRACE(shelf.tab);
        player.tap(shelf.tab);
        // One coin short must be refused with a message and must cost nothing.
        setCoins(shelf.price - 1);
        player.tap("Buy" + shelf.tab);
        player.wait(0.3);
        EXPECT_TRUE(player.hasText("Not enough coins"));
        EXPECT_EQ(GameState::coin.GetValue(), shelf.price - 1);
        player.wait(4);

        // The shop picks the skin, so the id is read back from the store and not predicted. That
        // no skin came twice shows after the loop, when nothing is left to buy.
        for (int bought = 0; bought < shelf.lastForSale; ++bought) {
            setCoins(shelf.price);
            player.tap("Buy" + shelf.tab);
            EXPECT_EQ(GameState::coin.GetValue(), 0);
            const int id = plainStore().getInt(shelf.currentKey);
            EXPECT_EQ(plainStore().getInt(shelf.flagPrefix + std::to_string(id)), 1);
            EXPECT_EQ(cellsShowing(shelf.kind, &ShopItem::select), std::vector{id});
        }
        // With 5000 coins the refusal can only come from the empty shelf, and the balance must
        // stay whole.
        setCoins(5000);
        player.tap("Buy" + shelf.tab);
        EXPECT_EQ(GameState::coin.GetValue(), 5000);
        EXPECT_TRUE(player.hasText("Nothing left to buy"));
    }
    EXPECT_EQ(nextSkinPrice(), 0);

    player.relaunch();
    player.boot();
    openShop(player);
    // Rows follow the shelves. Background 6 and overlay 7 have cells but lie past the last id for
    // sale, 5 and 6, so they stay locked after everything has been bought.
    const std::vector<int> stillLocked[]{{}, {}, {6}, {7}};
    for (int i = 0; const Shelf& shelf : kShelves) {
        EXPECT_EQ(cellsShowing(shelf.kind, &ShopItem::lock_new), stillLocked[i++]) << shelf.tab;
    }
}

TEST_P(SkinShopInScene, AnOwnedCellDressesTheBoardAndALockedOneDoesNothing) {
    // The parameter is a C string; a string_view makes this compare the text and not the pointers.
    const bool isBallScene = std::string_view(GetParam()) == kBallVersion;
    // The bottle game keeps its own glass.
    const char* waterTube = std::string_view(GetParam()) == kBottleGame ? "" : "pipes/img_tube_2";
    const std::string pictures[]{isBallScene ? "balls/2/1" : "",
                                 isBallScene ? "bottles/2/four" : waterTube, "backgrounds/bg_2",
                                 ""};
    for (const Shelf& shelf : kShelves) {
        plainStore().setInt(shelf.flagPrefix + "2", 1);
    }
    player.bootAt(kShopLevel);
    for (int i = 0; const Shelf& shelf : kShelves) {
        SCOPED_TRACE(shelf.tab);
        openShop(player);
        player.tap(shelf.tab);
        player.tap("Select" + shelf.tab + "2");
        EXPECT_FALSE(player.canTap("Select" + shelf.tab + "1"));
        // Closing the shop first means that the picture is looked for in the scene being dressed,
        // not among the shop's own cells.
        closeShop(player);
        EXPECT_EQ(plainStore().getInt(shelf.currentKey), 2);
        const std::string& picture = pictures[i++];
        EXPECT_TRUE(picture.empty() || showsPicture(picture));
    }
}

TEST_P(SkinShopInScene, PaysForAFinishedAdOnly) {
    player.bootAt(kShopLevel);
    openShop(player);
    // An ad left too early pays nothing; the longer watch below runs to the end and pays 200.
    player.watchAdFor("WatchAd", 1);
    player.wait(1);
    EXPECT_EQ(GameState::coin.GetValue(), 0);
    player.watchAdFor("WatchAd", 7);
    player.wait(4);
    EXPECT_EQ(GameState::coin.GetValue(), 200);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SkinShopInScene,
                         testing::Values("version=2.0", kBallVersion, kBottleGame));

TEST(SkinShop, ScrollsToASkinInTheLastRow) {
    Player player;
    // Balls 1 to 6 are granted so that ball 7 is the only one left to buy, which fixes the outcome
    // to the end of the list.
    for (int id = 1; id < 7; ++id) {
        grantSkin(SkinKind::Ball, id);
    }
    player.bootAt(kShopLevel);
    setCoins(300);
    openShop(player);
    player.tap("Ball");
    player.tap("BuyBall");
    const ScrollView& list = *ShopViewCtr::instance->scrollRect;
    EXPECT_GT(list.offset(), 0);
    EXPECT_FLOAT_EQ(list.offset(), list.maxOffset());
}

TEST(SkinShop, ReopensOnOnePageAndMarksNoCellForATubeThatItLacks) {
    Player player;
    // Tube 7 is past the ones for sale, so no cell may be marked as selected for it.
    plainStore().setInt("bottl_skin_id", 7);
    player.bootAt(kShopLevel);
    openShop(player);
    player.tap("Gz");
    closeShop(player);
    openShop(player);
    // The shop was left on the overlay page, but it has to reopen on the bottles with the overlay
    // page hidden.
    EXPECT_TRUE(player.canTap("BuyBottle"));
    EXPECT_FALSE(ShopViewCtr::instance->gz->active());
    EXPECT_TRUE(cellsShowing(SkinKind::Bottle, &ShopItem::select).empty());
}

TEST(SkinShop, MarksTheSkinInUseEvenWhereItIsLocked) {
    Player player;
    for (const Shelf& shelf : kShelves) {
        // Only the current id is stored, without the flag, so skin 3 is in use and still locked.
        plainStore().setInt(shelf.currentKey, 3);
    }
    player.bootAt(kShopLevel);
    openShop(player);
    for (const Shelf& shelf : kShelves) {
        SCOPED_TRACE(shelf.tab);
        player.tap(shelf.tab);
        EXPECT_EQ(cellsShowing(shelf.kind, &ShopItem::select), std::vector{3});
        EXPECT_TRUE(ShopViewCtr::instance->pageOf(shelf.kind).cells.at(3)->lock_new->active());
    }
}

TEST(SkinShop, AStoredCounterClosesTheSaleOfItsKind) {
    Player player;
    // No ownership flags are set here: the counter alone closes the sale. With bottles at 4 of 5
    // the next price is still 300. At 5 it moves on to the 800 of a background, although an
    // overlay would cost only 500.
    plainStore().setInt("ball_key", 7);
    plainStore().setInt("bottle_key", 4);
    EXPECT_TRUE(isSoldOut(SkinKind::Ball));
    EXPECT_EQ(nextSkinPrice(), 300);
    plainStore().setInt("bottle_key", 5);
    EXPECT_EQ(nextSkinPrice(), 800);
}

/// The names of the badges that are up.
std::string badgesWith(Player& player, int coins) {
    setCoins(coins);
    // The badges need a moment to follow the new balance.
    player.wait(0.1);
    const TipCtr& tips = *TipCtr::instance;
    const std::pair<const Node*, const char*> badges[]{{tips.shop, "shop "},
                                                       {tips.ball, "ball "},
                                                       {tips.bottle, "bottle "},
                                                       {tips.bg, "bg "},
                                                       {tips.gz, "gz "}};
    std::string names;
    for (const auto& [badge, name] : badges) {
        names += badge->active() ? name : "";
    }
    return names;
}

TEST(ShopBadges, ComeOnceWithTheCoinsAndAgainWithAGift) {
    Player player;
    player.bootAt(kShopLevel);
    EXPECT_EQ(badgesWith(player, 299), "");
    EXPECT_EQ(badgesWith(player, 300), "shop ball bottle ");
    openShop(player);
    // Opening the shop has cleared the first badges. At 500 the overlay page gets one without the
    // shop's own, which returns at 800 together with the background's.
    EXPECT_EQ(badgesWith(player, 500), "gz ");
    EXPECT_EQ(badgesWith(player, 800), "shop bg gz ");
    player.tap("Bg");
    player.tap("Gz");
    // Visiting the pages clears their badges, and more coins do not bring back what was already
    // announced.
    EXPECT_EQ(badgesWith(player, 9000), "");
    TipCtr::instance->GetNewBottle();
    // A gift raises the badges without any coins in the wallet.
    EXPECT_EQ(badgesWith(player, 0), "shop bottle ");
}

TEST(ShopBadges, OnlyBackgroundsAreAnnouncedInTheBallScene) {
    Player player({kBallVersion});
    player.bootAt(kShopLevel);
    // The prices of 300 and 500 are passed without a badge here; only the 800 of a background
    // raises one.
    EXPECT_EQ(badgesWith(player, 799), "");
    EXPECT_EQ(badgesWith(player, 800), "shop bg ");
    openShop(player);
    EXPECT_EQ(badgesWith(player, 800), "");
}

} // namespace
} // namespace vialmix
