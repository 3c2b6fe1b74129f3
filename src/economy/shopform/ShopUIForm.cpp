/*
 * Runs a shop whose two pages, pipe skins and backgrounds, share one buy button, one price label
 * and one wallet. CurrentPage decides which list is shown, what the button costs and which records
 * a random item is drawn from, so a switch of page refreshes all of these together. A purchase
 * unlocks an item, takes the coins and hands the item's list entry to the claim form.
 */
#include "economy/shopform/ShopUIForm.h"

#include "core/services/analytics/FlurryManager.h"
#include "core/state/DataManager.h"
#include "economy/coins/CoinHandler.h"
#include "economy/coins/FormWallet.h"
#include "economy/shopform/BackgroundsSVCtrl.h"
#include "economy/shopform/PipeSkinsSVCtrl.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/forms/FormAds.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

namespace {

constexpr float kSelectorTime = 0.1f;
/// The count waits for the first coins of the burst to land.
constexpr float kBurstTime = 0.8f;
constexpr Color kIdleTab = Color::hex(0xAAA6C4);

// The hidden page is only transparent, so it must also stop blocking raycasts, or it would catch
// taps meant for the other list.
void showPage(const ShopSVCtrl& list, const Button& tab, bool shown) {
    list.node().get<CanvasGroup>()->setAlpha(shown ? 1 : 0).setBlocksRaycasts(shown);
    tab.node().child(0).get<Image>()->setColor(shown ? kWhite : kIdleTab);
}

} // namespace

void ShopUIForm::onWake() {
    DOTweenUIForm::onWake();
    Back->clicked.connect(this, [] { UIManager::Instance()->BackToGame(); });
    Btn_PipeSkins->clicked.connect(this, &ShopUIForm::OnPipeSkinsClicked);
    Btn_Backgrounds->clicked.connect(this, &ShopUIForm::OnBackgroundsClicked);
    RandomBuy->clicked.connect(this, &ShopUIForm::OnRandomBuyClicked);
    WatchAD->clicked.connect(this, &ShopUIForm::OnFreeCoinClick);
    Selector->setPosition(Btn_PipeSkins->node().position());
    HandleRandomBuyColor();
}

void ShopUIForm::OnAnimationIn() {
    CoinAmount->setText(std::to_string(dataManager().UserData.Coins));
    HandleComponentsCanvasGroup();
    UpdateItems();
    DOTweenUIForm::OnAnimationIn();
}

void ShopUIForm::UpdateItems() const {
    PipeSkinsCtrl->UpdateItems();
    BackgroundsCtrl->UpdateItems();
}

void ShopUIForm::OnPipeSkinsClicked() {
    turnTo(ShopPageEnum::PipeSkins, *Btn_PipeSkins);
}

void ShopUIForm::OnBackgroundsClicked() {
    turnTo(ShopPageEnum::Backgrounds, *Btn_Backgrounds);
}

void ShopUIForm::turnTo(ShopPageEnum page, const Button& tab) {
    // Set first, because the refresh below reads it for the price and the button's state.
    CurrentPage = page;
    moveTo(Selector, tab.node().position(), kSelectorTime);
    HandleComponentsCanvasGroup();
}

void ShopUIForm::HandleComponentsCanvasGroup() {
    showPage(*PipeSkinsCtrl, *Btn_PipeSkins, onPipeSkins());
    showPage(*BackgroundsCtrl, *Btn_Backgrounds, !onPipeSkins());
    priceFace.price->setText(std::to_string(price()));
    HandleRandomBuyColor();
}

void ShopUIForm::HandleRandomBuyColor() {
    priceFace.setAffordable(canBuy());
    RandomBuy->setInteractable(canBuy());
}

// The page must still have a locked item and the wallet must cover its price: 700 coins buy a pipe
// skin at 500 but not a background at 1000.
bool ShopUIForm::canBuy() const {
    const ShopData& shop = dataManager().ShopData;
    const bool anyLocked = onPipeSkins()
                               ? shop.GetUnlockedSkinCount() < ShopData::pipeSkinCount
                               : shop.GetUnlockedBackgroundCount() < ShopData::backgroundCount;
    return anyLocked && dataManager().UserData.Coins >= price();
}

Tween ShopUIForm::CoinChange(int change) {
    const Tween count = changeFormWallet(*CoinAmount, change);
    // The wallet has already changed here, so the button follows the new balance while the label
    // is still counting.
    HandleRandomBuyColor();
    return count;
}

void ShopUIForm::OnRandomBuyClicked() {
    if (!canBuy()) {
        return;
    }
    // canBuy has made sure of a locked item, which unlockRandomItem dereferences without a check.
    // Unlocking comes before the payment so that the button refresh in CoinChange already counts
    // this item.
    const auto id = static_cast<std::size_t>(unlockRandomItem());
    // A count still waiting from free coins would later run the label to a total from before this
    // purchase.
    CoinTween.kill();
    CoinChange(-price());
    // Items is indexed by id, so an entry's place in its list must equal its record's id.
    ItemBase* item = (onPipeSkins() ? PipeSkinsCtrl->Items : BackgroundsCtrl->Items).at(id);
    UIManager::Instance()->ShowUIForm(UIFormEnum::ClaimRewardUIForm, item);
}

int ShopUIForm::unlockRandomItem() {
    ShopData& shop = dataManager().ShopData;
    if (onPipeSkins()) {
        PipeSkinData& skin = *shop.GetRandomLockedPipeSkin();
        skin.unlocked = true;
        FlurryManager::Instance()->OnBuyBottle(shop.GetUnlockedSkinCount());
        return skin.id;
    }
    BackgroundData& background = *shop.GetRandomLockedBackground();
    background.unlocked = true;
    FlurryManager::Instance()->OnBuyBackground(shop.GetUnlockedBackgroundCount());
    return background.id;
}

void ShopUIForm::OnFreeCoinClick() {
    requestFormAd({this, &ShopUIForm::OnFreeCoinRwdADEnd});
}

void ShopUIForm::OnFreeCoinRwdADEnd() {
    FlurryManager::Instance()->OnRewardShow("shop_coins");
    UIManager::Instance()->CoinHandler->GenerateCoins(CoinHandler::kUsualCount,
                                                      node().worldPosition(), Coins);
    // The wallet grows at once; the delay holds back only the label.
    CoinTween = CoinChange(kShopAdCoins).delay(kBurstTime);
}

} // namespace vialmix
