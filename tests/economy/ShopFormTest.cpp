/*
 * Plays the shop form as a user would, through the settings form, and checks the saved shop
 * record, the form's widgets and the pictures in the scene against each other. The fixture boots
 * one player at a level where the shop can be reached; its helpers set the wallet, open the form,
 * buy, leave and relaunch. Coins and shop data are read afresh from the data manager at each use,
 * so the same helpers serve before and after a relaunch. Two tests also involve the separate skin
 * shop or a player without ads.
 */
#include <gtest/gtest.h>

#include "ShopPlayer.h"
#include "core/state/DataManager.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/ShopViewCtr.h"
#include "economy/shop/SkinOwnership.h"
#include "economy/shopform/BackgroundsSVCtrl.h"
#include "economy/shopform/PipeSkinsSVCtrl.h"
#include "economy/shopform/ShopUIForm.h"
#include "engine/widgets/Text.h"
#include "ui/forms/UIManager.h"

namespace vialmix {
namespace {

class ShopForm : public testing::Test {
protected:
    ShopForm() { player.bootAt(kShopLevel); }

    static int& coins() { return dataManager().UserData.Coins; }
    static ShopData& shop() { return dataManager().ShopData; }
    static ShopUIForm& form() { return *UIManager::Instance()->GetUIForm<ShopUIForm>(); }

    void openWith(int wallet) {
        // The accessor returns a reference, so this sets the wallet in the live record itself,
        // with no purchase or reward involved.
        coins() = wallet;
        player.tapWhenReady("Setting");
        player.tapWhenReady("Shop");
        player.waitUntilOpen("ShopUIForm");
    }

    void buyAndClaim() {
        player.tap("RandomBuy");
        // The claim button is tapped only after the purchase has had time to present its item;
        // buying and claiming are two separate steps.
        player.wait(1.5);
        player.tap("ClaimBtn");
        player.wait(0.5);
    }

    void leaveBy(std::string_view button) {
        player.tap(button);
        player.wait(0.5);
        // The shop was entered from the settings, so leaving it has to close both forms and not
        // fall back to the settings.
        EXPECT_FALSE(player.isOpen("ShopUIForm"));
        EXPECT_FALSE(player.isOpen("SettingsUIForm"));
    }

    void relaunch() {
        player.relaunch();
        player.boot();
    }

    Player player;
};

TEST_F(ShopForm, EachPageSellsFromItsOwnPriceOn) {
    // Columns are the wallet, then whether a pipe skin and a background can be bought. With 999
    // coins the 500 of a pipe skin is covered and the 1000 of a background is not.
    const std::tuple<int, bool, bool> cases[]{
        {499, false, false}, {500, true, false}, {999, true, false}, {1000, true, true}};
    for (const auto& [wallet, buysPipe, buysBackground] : cases) {
        SCOPED_TRACE(wallet);
        openWith(wallet);
        player.tap("Btn_PipeSkins");
        EXPECT_EQ(player.canTap("RandomBuy"), buysPipe);
        EXPECT_EQ(form().priceFace.price->text(), "500");
        player.tap("Btn_Backgrounds");
        EXPECT_EQ(player.canTap("RandomBuy"), buysBackground);
        EXPECT_EQ(form().priceFace.price->text(), "1000");
        leaveBy("Back");
    }
}

TEST_F(ShopForm, EveryClaimedPipeSkinIsInSightAndOnTheBoardUntilNoneIsLeft) {
    openWith(4000);
    // Item 0 is owned from the start, so the first purchase makes two. Going from 4000 coins to
    // 500 at 500 each is seven purchases, which ends at eight owned.
    for (int owned = 2; owned <= ShopData::pipeSkinCount; ++owned) {
        const int before = shop().CurrentPipeSkin();
        buyAndClaim();
        const int id = shop().CurrentPipeSkin();
        EXPECT_NE(id, before);
        EXPECT_EQ(shop().GetUnlockedSkinCount(), owned);
        EXPECT_EQ(form().PipeSkinsCtrl->SelectedItem->ItemData->id, id);
        // Skins 0 to 3 are in sight with the list at its top; for a higher id the list has to have
        // scrolled by 520.
        EXPECT_FLOAT_EQ(form().PipeSkinsCtrl->Content->position().y, id < 4 ? 0 : 520);
        EXPECT_TRUE(showsPicture("pipes/img_tube_" + std::to_string(id)));
    }
    EXPECT_EQ(coins(), 500);
    EXPECT_FALSE(player.canTap("RandomBuy"));
}

TEST_F(ShopForm, AnItemIsOwnedBeforeItIsClaimedAndTheBackKeyClaimsIt) {
    openWith(2000);
    player.tap("Btn_Backgrounds");
    player.tap("RandomBuy");
    // Relaunching before the claim splits the two steps: the 1000 coins are gone and the
    // background is owned, but background 0 is still the one in use.
    relaunch();
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(shop().GetUnlockedBackgroundCount(), 2);
    EXPECT_EQ(shop().CurrentBackground, 0);

    openWith(1000);
    player.tap("Btn_Backgrounds");
    player.tap("RandomBuy");
    player.wait(0.4);
    // The back key here claims the item and leaves the form open, where it might otherwise have
    // closed the form.
    player.back();
    player.wait(0.5);
    EXPECT_TRUE(player.isOpen("ShopUIForm"));
    EXPECT_NE(shop().CurrentBackground, 0);
}

/// The backgrounds that the skin shop shows in that look.
std::vector<int> skinShopCells(Node* ShopItem::*look) {
    std::vector<int> ids;
    for (int id = 0;
         const ShopItem* cell : ShopViewCtr::instance->pageOf(SkinKind::Background).cells) {
        if ((cell->*look)->active()) {
            ids.push_back(id);
        }
        ++id;
    }
    return ids;
}

TEST_F(ShopForm, TheSceneShowsTheBackgroundChosenLastInEitherShop) {
    // Background 2 is unlocked in the shop form's record alone and background 3 in the skin shop's
    // alone, so each shop has one that the other lacks.
    shop().backgroundDatas.at(2).unlocked = true;
    grantSkin(SkinKind::Background, 3);
    player.open("shopView_gzct");
    player.tap("Bg");
    player.tap("SelectBg3");
    relaunch();
    EXPECT_TRUE(showsPicture("backgrounds/bg_3"));
    // The shop form keeps its own choice, and has no background 3 to offer.
    EXPECT_EQ(shop().CurrentBackground, 0);

    openWith(0);
    player.tap("Btn_Backgrounds");
    ASSERT_NE(form().BackgroundsCtrl->SelectedItem, nullptr);
    EXPECT_EQ(form().BackgroundsCtrl->SelectedItem->ItemData->id, 0);
    EXPECT_FALSE(player.canTap("BackgroundItem3"));
    // Tapping an owned background chooses it and closes the form, so it is checked like any other
    // way out.
    leaveBy("BackgroundItem2");
    relaunch();
    EXPECT_EQ(shop().CurrentBackground, 2);
    EXPECT_TRUE(showsPicture("backgrounds/bg_2"));
    // The skin shop has not sold background 2, and marks it as the one in use.
    player.open("shopView_gzct");
    player.tap("Bg");
    EXPECT_EQ(skinShopCells(&ShopItem::select), std::vector{2});
    EXPECT_EQ(skinShopCells(&ShopItem::unlock), (std::vector{0, 3}));
}

TEST_F(ShopForm, FreeCoinsArePaidAtOnceAndAPurchaseCutsTheirCountShort) {
    openWith(400);
    player.watchAdFor("WatchAD", 7);
    player.waitUntil([] { return coins() == 600; }, "the free coins");
    player.wait(0.3);
    // The ad's 200 coins are already in the record while the label still shows the old 400. The
    // purchase then takes 500 from 600, and the label must end at 100 and not at a figure from the
    // interrupted count.
    EXPECT_EQ(form().CoinAmount->text(), "400");
    player.tap("RandomBuy");
    player.wait(1.2);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(form().CoinAmount->text(), "100");
}

TEST(ShopFormWithoutAds, SaysSoAndPaysNothing) {
    Player player({"ads=none"});
    player.bootAt(kShopLevel);
    player.open("ShopUIForm");
    player.tap("WatchAD");
    player.wait(0.8);
    EXPECT_TRUE(player.hasText("No ad is available"));
    EXPECT_EQ(dataManager().UserData.Coins, 0);
}

} // namespace
} // namespace vialmix
