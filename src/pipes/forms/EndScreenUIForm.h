#pragma once

#include "economy/rewards/VictoryForm.h"
#include "engine/tween/Curve.h"

namespace vialmix {

class Button;
class GiftCtrl;
class OpeningGift;
class RewardPanels;

enum class EndScreenRewardEnum { NoRewards, NewSkin, Coins, AddPipesX2 };

/// The pipe game's end screen: it pays coins, fills a gift by one step at each showing, and offers
/// the full gift for an ad.
class EndScreenUIForm : public VictoryForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::EndScreenUIForm;

    /// The buttons while there is nothing to collect, and while the gift is full.
    CanvasGroup* Case_1 = nullptr;
    CanvasGroup* Case_2 = nullptr;
    Button* Case_1_Next = nullptr;
    Button* Case_2_Next = nullptr;
    Button* Case_2_Collect = nullptr;
    vialmix::GiftCtrl* GiftCtrl = nullptr;
    /// Around the gift that fills; `GiftOpen` takes its place when it is full.
    CanvasGroup* GiftCloseCG = nullptr;
    OpeningGift* GiftOpen = nullptr;
    RewardPanels* RewardsCG = nullptr;
    Curve collectPopCurve{{0, 0}, {0.15f, 1}, {0.3f, 0}, {0.45f, 0.6f}, {0.6f, 0}, {1, 0}};

    EndScreenRewardEnum reward = EndScreenRewardEnum::NoRewards;
    /// The gift filled at this showing and has not been collected.
    bool giftFull = false;

    void OnCollectClick();
    void OnNextClick();

private:
    void onWake() override;
    void onDisable() override;
    void OnAnimationIn() override;

    void resetView();
    /// Stores the gift's next step at once; the tween shows it.
    Tween HandlePercentage();
    /// Switches to the buttons that suit the stored progress; the tween brings them in.
    Tween HandleButtonCase();
    void showFullGift();
    void pulseCollectButton();

    void OnCollectRwdADEnd();
    void HandleRewards();
    void HandleRewardCollectAnim();
    void CopyAndMoveReward(const Node& target, Callback<> onLanded = {}) const;

    Tween CollectPopTween;
};

} // namespace vialmix
