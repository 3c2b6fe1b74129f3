#pragma once

#include "ui/forms/DOTweenUIForm.h"

namespace vialmix {

class Button;
class ItemBase;

/// Turns over a card to show what the shop form has just sold. Its payload is the item's entry in
/// the shop, an `ItemBase*`; without one it shows the pipe skin in use.
class ClaimRewardUIForm : public DOTweenUIForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::ClaimRewardUIForm;

    /// The face of the card: a copy of the entry.
    Handle<ItemBase> Item;
    Node* Reward = nullptr;
    Button* ClaimBtn = nullptr;
    /// Has a canvas group.
    Node* Halo = nullptr;
    Tween haloTween;

    /// Returns to the shop, and puts the item to use.
    void OnClaimClicked();
    void onBackKey() override { OnClaimClicked(); }

private:
    void onWake() override;
    void OnAnimationIn() override;

    void RewardAnim();
    void copyItem();
    ItemBase* boughtItem() const;

    Tween reveal_;
};

} // namespace vialmix
