#pragma once

#include "economy/shop/ShopParts.h"
#include "ui/forms/DOTweenUIForm.h"

namespace vialmix {

class BackgroundsSVCtrl;
class Button;
class PipeSkinsSVCtrl;

enum class ShopPageEnum { PipeSkins, Backgrounds };

/// The water scene's own shop. It sells a random pipe skin or background for `UserData.Coins`.
class ShopUIForm : public DOTweenUIForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::ShopUIForm;
    static constexpr int kPipeSkinPrice = 500;
    static constexpr int kBackgroundPrice = 1000;

    Button* Back = nullptr;
    /// The first child of each tab is its image.
    Button* Btn_PipeSkins = nullptr;
    Button* Btn_Backgrounds = nullptr;
    Button* RandomBuy = nullptr;
    PriceFace priceFace;
    Button* WatchAD = nullptr;
    Text* CoinAmount = nullptr;
    PipeSkinsSVCtrl* PipeSkinsCtrl = nullptr;
    BackgroundsSVCtrl* BackgroundsCtrl = nullptr;
    /// Slides under the current tab.
    Node* Selector = nullptr;
    /// Where free coins land.
    Node* Coins = nullptr;
    Text* Title = nullptr;
    /// The delayed count of the last free coins.
    Tween CoinTween;
    ShopPageEnum CurrentPage = ShopPageEnum::PipeSkins;

    void UpdateItems() const;
    /// Changes the wallet at once, and returns the label's count to the new total.
    Tween CoinChange(int change);

private:
    void onWake() override;
    void OnAnimationIn() override;

    void OnPipeSkinsClicked();
    void OnBackgroundsClicked();
    void OnRandomBuyClicked();
    void OnFreeCoinClick();
    void OnFreeCoinRwdADEnd();
    void HandleComponentsCanvasGroup();
    void HandleRandomBuyColor();

    void turnTo(ShopPageEnum page, const Button& tab);
    bool onPipeSkins() const { return CurrentPage == ShopPageEnum::PipeSkins; }
    int price() const { return onPipeSkins() ? kPipeSkinPrice : kBackgroundPrice; }
    bool canBuy() const;
    /// Unlocks and reports a random item of the page, and returns its id.
    int unlockRandomItem();
};

} // namespace vialmix
