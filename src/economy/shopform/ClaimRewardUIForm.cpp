/*
 * Shows a sold item on a card that rises, turns over and waits for the claim. Each opening first
 * builds a fresh copy of the shop's entry, then starts the animation that uncovers it. Claiming
 * stops the tweens, closes the form and sends the shop's list to the original entry.
 */
#include "economy/shopform/ClaimRewardUIForm.h"

#include "core/audio/AudioManager.h"
#include "core/state/DataManager.h"
#include "economy/shopform/BackgroundItem.h"
#include "economy/shopform/ItemTemplates.h"
#include "economy/shopform/ShopSVCtrl.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

namespace {

constexpr Vec2 kCardStart{0, -1300};
// The halo is built at this same height, so the card comes to rest in its middle.
constexpr float kCardRestY = 140;
constexpr float kRiseTime = 0.3f;
constexpr float kTurnStart = 0.6f;
/// To edge-on, and as long again to turn back.
constexpr float kHalfTurnTime = 0.2f;
constexpr float kEdgeOn = 90;
constexpr float kButtonPopTime = 0.5f;
constexpr float kHaloTurnTime = 18;

} // namespace

void ClaimRewardUIForm::onWake() {
    DOTweenUIForm::onWake();
    ClaimBtn->clicked.connect(this, &ClaimRewardUIForm::OnClaimClicked);
}

void ClaimRewardUIForm::OnAnimationIn() {
    copyItem();
    Halo->get<CanvasGroup>()->setAlpha(0);
    RewardAnim();
    DOTweenUIForm::OnAnimationIn();
}

ItemBase* ClaimRewardUIForm::boughtItem() const {
    // The pointer form of any_cast gives null for an empty or different payload instead of
    // throwing.
    ItemBase* const* item = std::any_cast<ItemBase*>(&Data);
    return item ? *item : nullptr;
}

void ClaimRewardUIForm::copyItem() {
    // The form can open again, so the copy from the last time goes first.
    if (Item) {
        Item->node().setActive(false).destroy();
    }
    const ItemBase* bought = boughtItem();
    // Without a payload this is false, which suits the pipe skin shown in that case.
    const bool isBackground = dynamic_cast<const BackgroundItem*>(bought) != nullptr;
    Reward->spawn("Item", [&](Node& node) {
        ShopItem_W& copy = isBackground ? buildBackgroundItem(node) : buildPipeItem(node);
        copy.ItemData = bought ? bought->ItemData : &dataManager().ShopData.GetCurrentSkinData();
        copy.Init();
        // Init may have put up the lock cover if the record is locked, and this takes it off.
        copy.OnDeselected();
        // Has to follow Init, which makes the button of an unlocked item clickable.
        copy.Button->setInteractable(false);
        Item = copy;
    });
    // The card starts with its back showing; the reveal turns the copy on when the card is
    // edge-on.
    Item->node().setActive(false);
}

void ClaimRewardUIForm::RewardAnim() {
    constexpr float kEdgeOnTime = kTurnStart + kHalfTurnTime;
    reveal_.kill();
    Reward->setLocalPosition(kCardStart).setFlip(0);
    ClaimBtn->node().setScale(0);
    // The card rises until 0.3 s and turns from 0.6 s. At 0.8 s it is edge-on, so the face can
    // appear unnoticed, and it is flat again at 1.0 s. It turns back to 0 rather than on to 180,
    // which would mirror the face.
    reveal_ =
        sequence()
            .then(moveYTo(Reward, kCardRestY, kRiseTime))
            .callAt(kTurnStart, this,
                    [] { AudioManager::Instance()->PlaySE(AudioClipEnum::sfx_reward_1); })
            .insert(kTurnStart, flipTo(Reward, kEdgeOn, kHalfTurnTime))
            .insert(kTurnStart, fadeTo(Halo->get<CanvasGroup>(), 1, kHalfTurnTime))
            .insert(kTurnStart, scaleTo(ClaimBtn->node(), 1, kButtonPopTime).ease(Ease::OutBack))
            .callAt(kEdgeOnTime, this, [this] { Item->node().setActive(true); })
            .insert(kEdgeOnTime, flipTo(Reward, 0, kHalfTurnTime));

    haloTween.kill();
    // A full turn at even speed, 20 degrees a second, makes the loop seamless. It has no end of
    // its own, so OnClaimClicked must kill it.
    haloTween =
        rotateTo(Halo->setRotation(0), -360, kHaloTurnTime).ease(Ease::Linear).loops(kForever);
}

void ClaimRewardUIForm::OnClaimClicked() {
    haloTween.kill();
    reveal_.kill();
    UIManager::Instance()->CloseCurrentForm(false);
    if (const ItemBase* bought = boughtItem()) {
        // The payload is the entry in the shop, not the copy, so its parents lead to the list that
        // sold it. ScrollTo also selects it.
        bought->node().getInParents<ShopSVCtrl>()->ScrollTo(bought->ItemData->id);
    }
}

} // namespace vialmix
