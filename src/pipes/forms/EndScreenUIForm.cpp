/*
 * Runs the end screen from the win coins to the next level. OnAnimationIn resets the view, then
 * builds one sequence that pays the coins, fills the gift and brings in one of two button groups.
 * The stored GiftPercent links these steps: HandlePercentage raises it, and HandleButtonCase reads
 * it, notes a full gift in giftFull and sets it back to 0. The ad's callback picks a reward and
 * calls HandleButtonCase again, which now finds 0 and shows the plain buttons. OnNextClick sends
 * the reward flying and starts the level.
 */
#include "pipes/forms/EndScreenUIForm.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/services/ads/ADManager_W.h"
#include "core/services/analytics/FlurryManager.h"
#include "core/state/DataManager.h"
#include "economy/coins/CoinHandler.h"
#include "economy/coins/FormWallet.h"
#include "economy/gifts/GiftCtrl.h"
#include "economy/rewards/OpeningGift.h"
#include "economy/rewards/RewardPanels.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "pipes/GameManager_W.h"
#include "pipes/hud/GameUIForm.h"
#include "platform/Random.h"
#include "ui/forms/FireworkHandler.h"
#include "ui/forms/FormAds.h"
#include "ui/forms/UIManager.h"
#include "ui/theme/Buttons.h"

namespace vialmix {

namespace {

// Unless FlurryMode fills it at once, a gift that starts at 0 takes 5 to 7 showings: four of the
// largest steps reach 0.8, seven of the smallest pass 1.
constexpr float kSmallestStep = 0.15f;
constexpr float kLargestStep = 0.2f;
/// From here the largest step fills the gift.
constexpr float kNearlyFull = 0.8f;

constexpr int kSkinRollSides = 100;
constexpr int kSkinRollToBeat = 80;
constexpr int kFewestGiftCoins = 400;
constexpr int kMostGiftCoins = 600;

int wonLevel() {
    return dataManager().UserData.Level() - 1;
}

// Alpha alone would leave the hidden group catching taps, and both groups lie in the same place.
void offer(CanvasGroup& buttons, bool offered) {
    buttons.setAlpha(offered ? 1 : 0).setBlocksRaycasts(offered);
}

} // namespace

void EndScreenUIForm::onWake() {
    VictoryForm::onWake();
    Case_1_Next->clicked.connect(this, &EndScreenUIForm::OnNextClick);
    Case_2_Next->clicked.connect(this, &EndScreenUIForm::OnNextClick);
    Case_2_Collect->clicked.connect(this, &EndScreenUIForm::OnCollectClick);
}

void EndScreenUIForm::onDisable() {
    VictoryForm::onDisable();
    CollectPopTween.kill();
}

void EndScreenUIForm::OnAnimationIn() {
    VictoryForm::OnAnimationIn();
    // Puts back the caption that an earlier claim changed to "claim".
    bindText(theme::captionOf(*Case_1_Next), formText("next"));
    resetView();
    reward = EndScreenRewardEnum::NoRewards;
    RewardsCG->hideAll();

    const Sequence intro = payWinCoins(RewardsCG->node().worldPosition());
    intro.insert(kProgressTime, popIn(GiftCtrl->node()));
    intro.insert(kProgressTime, HandlePercentage());
    // Both handlers do their work while the sequence is built, and only their tweens wait for
    // kProgressTime. This one must come second, as it reads the progress that HandlePercentage
    // stores.
    intro.insert(kProgressTime, HandleButtonCase());
    intro.onComplete(this, &EndScreenUIForm::pulseCollectButton);
}

void EndScreenUIForm::resetView() {
    CollectPopTween.kill();
    GiftCtrl->node().setScale(0);
    Case_1->node().setScale(0);
    Case_2->node().setScale(0);
    // The pulse may have been killed halfway, which leaves the button at an odd size.
    Case_2_Collect->node().setScale(1);
    GiftCloseCG->setAlpha(1);
    GiftOpen->node().setActive(false);
}

Tween EndScreenUIForm::HandlePercentage() {
    float& stored = dataManager().UserData.GiftPercent;
    prevPercent = std::clamp(stored, 0.0f, 1.0f);
    const float step =
        currentPercent >= kNearlyFull ? kLargestStep : chance().real(kSmallestStep, kLargestStep);
    const bool fillsAtOnce = GameManager_W::Instance()->FlurryMode;
    currentPercent = fillsAtOnce ? 1 : std::min(prevPercent + step, 1.0f);
    stored = currentPercent;

    const Tween fill = GiftCtrl->ChangePercent(prevPercent, currentPercent, kFillDuration);
    // The exact comparison holds because std::min returns 1 itself once a step reaches or passes
    // it, as with 0.9 + 0.15.
    if (currentPercent == 1) {
        fill.onComplete(this, &EndScreenUIForm::showFullGift);
    }
    return sequence().then(countPercentage()).with(fill);
}

void EndScreenUIForm::showFullGift() {
    constexpr float kShrinkDuration = 0.2f;
    GiftCloseCG->setAlpha(0);
    GiftOpen->node().setActive(true);
    hideProgress(kShrinkDuration);
}

Tween EndScreenUIForm::HandleButtonCase() {
    float& stored = dataManager().UserData.GiftPercent;
    giftFull = stored == 1;
    offer(*Case_1, !giftFull);
    offer(*Case_2, giftFull);
    if (!giftFull) {
        return popIn(Case_1->node());
    }
    // The progress is spent as soon as the gift is offered, so passing it up also starts the next
    // gift from 0. giftFull remembers the offer.
    stored = 0;
    return popIn(Case_2->node()).delay(kFillDuration);
}

// The curve peaks twice and then rests: in each 1.5 s loop the button reaches 1.1 at 0.225 s and
// 1.06 at 0.675 s, and lies still from 0.9 s.
void EndScreenUIForm::pulseCollectButton() {
    constexpr float kPulseScale = 1.1f;
    constexpr float kPulseDuration = 1.5f;
    CollectPopTween = scaleTo(Case_2_Collect->node(), kPulseScale, kPulseDuration)
                          .ease(collectPopCurve)
                          .loops(kForever);
}

void EndScreenUIForm::OnCollectClick() {
    requestFormAd({this, &EndScreenUIForm::OnCollectRwdADEnd});
}

void EndScreenUIForm::OnCollectRwdADEnd() {
    constexpr float kSoundDelay = 0.1f;
    constexpr float kOpeningDuration = 1;
    constexpr float kRevealDuration = 0.3f;

    FlurryManager::Instance()->OnFreeGift("claim", wonLevel());
    FlurryManager::Instance()->OnRewardShow("free_gift");
    bindText(theme::captionOf(*Case_1_Next), formText("claim"));
    const auto chime = [] { AudioManager::Instance()->PlaySE(AudioClipEnum::sfx_reward_1); };
    UIManager::Instance()->DelayToDo(kSoundDelay, {this, chime});

    RewardsCG->node().setScale(0);
    // With the stored progress at 0, this clears giftFull, so the next click isn't reported as a
    // pass.
    HandleButtonCase();
    // Read before HandleRewards, so that the label can count up from the old sum.
    const int coinsBefore = dataManager().UserData.Coins;
    HandleRewards();
    GiftOpen->open();
    popIn(RewardsCG->node(), kRevealDuration).delay(kOpeningDuration);
    countLabel(*CoinBar_Text, coinsBefore, dataManager().UserData.Coins, kFillDuration)
        .delay(kOpeningDuration);
}

void EndScreenUIForm::HandleRewards() {
    PipeSkinData* skin = dataManager().ShopData.GetRandomLockedPipeSkin();
    // A roll of 80 still misses. A miss, or no locked skin to give, leads to an even pick between
    // coins and pipes.
    if (skin && chance().range(0, kSkinRollSides) > kSkinRollToBeat) {
        reward = EndScreenRewardEnum::NewSkin;
        RewardsCG->unlock(*skin);
        return;
    }
    constexpr std::array kCommonRewards{EndScreenRewardEnum::Coins,
                                        EndScreenRewardEnum::AddPipesX2};
    reward = chance().pick(kCommonRewards);
    if (reward == EndScreenRewardEnum::Coins) {
        RewardsCG->payCoins(chance().rangeInclusive(kFewestGiftCoins, kMostGiftCoins));
    } else {
        RewardsCG->payTwoPipes();
    }
}

void EndScreenUIForm::OnNextClick() {
    if (giftFull) {
        FlurryManager::Instance()->OnFreeGift("pass", wonLevel());
    }
    // Must run before the form closes, since it copies the reward panel and reads this form's
    // position.
    HandleRewardCollectAnim();
    ADManager_W::Instance()->ShowInterstitialAd(InterAdWhere::game_end);
    Game::current()->startLevel();
    UIManager::Instance()->FireworkHandler->StopFireWorks();
    UIManager::Instance()->CloseCurrentForm(false);
}

void EndScreenUIForm::HandleRewardCollectAnim() {
    UIManager& forms = *UIManager::Instance();
    GameUIForm* hud = forms.GetUIForm<GameUIForm>();
    switch (reward) {
    case EndScreenRewardEnum::NoRewards:
        break;
    case EndScreenRewardEnum::NewSkin:
        CopyAndMoveReward(hud->Setting->node());
        break;
    case EndScreenRewardEnum::Coins:
        forms.CoinHandler->GenerateCoins(CoinHandler::kUsualCount, node().worldPosition());
        break;
    case EndScreenRewardEnum::AddPipesX2:
        CopyAndMoveReward(hud->AddPipe->node(), {hud, &GameUIForm::UpdateAddPipeCount});
        break;
    }
}

// The copy lives on the top layer, so it can fly on after the form has closed. It halves in size
// in the first 0.1 s, vanishes between 0.8 and 1 s, then reports its landing and is destroyed
// last.
void EndScreenUIForm::CopyAndMoveReward(const Node& target, Callback<> onLanded) const {
    constexpr float kFlightDuration = 1;
    constexpr float kFlightScale = 0.5f;
    constexpr float kShrinkDuration = 0.1f;
    constexpr float kVanishDuration = 0.2f;

    Node& copy = RewardsCG->copyShown(*UIManager::Instance()->TopLayer);
    sequence()
        .then(moveWorldTo(copy, target.worldPosition(), kFlightDuration).ease(Ease::InBack))
        .with(scaleTo(copy, kFlightScale, kShrinkDuration).ease(Ease::OutBack))
        .insert(kFlightDuration - kVanishDuration, scaleTo(copy, 0, kVanishDuration))
        .call(&copy, std::move(onLanded))
        .call(&copy, &Node::destroy);
}

} // namespace vialmix
