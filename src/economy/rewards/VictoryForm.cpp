/*
 * Runs the common part of a win screen. Opening resets the parts to their starting scales and sets
 * the halo turning; `payWinCoins` then builds one timeline of overlapping tweens for the coins, to
 * which a form can add its steps. The opening has to come first, because it kills the timeline and
 * writes the wallet's old amount, from which the label later counts up.
 */
#include "economy/rewards/VictoryForm.h"

#include "core/audio/AudioManager.h"
#include "core/state/DataManager.h"
#include "economy/coins/CoinHandler.h"
#include "economy/coins/FormWallet.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Random.h"
#include "ui/forms/FireworkHandler.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

namespace {

constexpr int kFewestCoins = 15;
constexpr int kMostCoins = 30;
constexpr float kSecondsPerHaloTurn = 18;

// Seconds into the timeline.
constexpr float kCoinsTime = 0.8f;
constexpr float kBurstTime = 1;
constexpr float kWalletTime = 1.8f;

} // namespace

void VictoryForm::OnAnimationIn() {
    DOTweenUIForm::OnAnimationIn();
    // With the form at order 10 the fireworks play at 9 and the dark canvas lies at 8, so the
    // fireworks are over the shade but behind the form.
    UIManager::Instance()->FireworkHandler->PlayFireWorks(SortOrder() - 1);
    darkCanvas->setSortOrder(SortOrder() - 2);
    AudioManager::Instance()->PlaySE(AudioClipEnum::sfx_victory_1);

    // Killed before the resets below, so that steps of an earlier showing cannot overwrite them.
    timeline_.kill();
    CoinBar_Text->setText(std::to_string(dataManager().UserData.Coins));
    CoinsText->setText("0");
    Percentage->node().setScale(1);
    Progress->setScale(1);
    Card->setScale(0);
    Coins->setScale(0);
    CoinBar->setScale(0);

    haloTween.kill();
    // A turn of -360 from zero ends at the angle where it began, so the endless linear loop shows
    // no jump.
    Halo->setRotation(0);
    haloTween = rotateTo(Halo, -360, kSecondsPerHaloTurn).ease(Ease::Linear).loops(kForever);
}

void VictoryForm::onDisable() {
    haloTween.kill();
    timeline_.kill();
}

Sequence VictoryForm::payWinCoins(Vec2 burstFrom) {
    // Drawn before the timeline is built, because `HandleCoins` and `CoinChange` take the number
    // while they are being called there.
    coinsToAdd = chance().rangeInclusive(kFewestCoins, kMostCoins);
    const auto burst = [this, burstFrom] {
        UIManager::Instance()->CoinHandler->GenerateCoins(CoinHandler::kUsualCount, burstFrom,
                                                          CoinBar_Coin);
    };
    // The wallet is paid while this sequence is built, not when its step plays at 1.8 seconds, so
    // killing the timeline early costs the player nothing.
    timeline_ = sequence()
                    .insert(kCoinsTime, popIn(*Card))
                    .insert(kCoinsTime, HandleCoins())
                    .insert(kCoinsTime, popIn(*CoinBar))
                    .callAt(kBurstTime, this, burst)
                    .insert(kWalletTime, CoinChange(coinsToAdd));
    return timeline_;
}

Tween VictoryForm::HandleCoins() const {
    // Half a second to grow and count, half a second to shrink: started at 0.8, the coins are gone
    // at 1.8, just as the wallet begins to count and before the progress takes the stage at 2.
    return sequence()
        .then(popIn(*Coins))
        .with(countLabel(*CoinsText, 0, coinsToAdd, kPopDuration))
        .then(scaleTo(Coins, 0, kPopDuration).ease(Ease::InBack));
}

Tween VictoryForm::CoinChange(int change) const {
    return changeFormWallet(*CoinBar_Text, change);
}

Tween VictoryForm::countPercentage() {
    showPercentage(prevPercent);
    return tweenValue(this, prevPercent, currentPercent, kFillDuration,
                      [this](float share) { showPercentage(share); });
}

void VictoryForm::showPercentage(float share) const {
    // The cast drops the fraction, so 0.996 reads 99% and 100% waits for a full bar.
    Percentage->setText(std::to_string(static_cast<int>(share * 100)) + "%");
    ProgressFill->setFillAmount(share);
}

Tween VictoryForm::hideProgress(float duration) const {
    return scaleTo(Progress, 0, duration).ease(Ease::InBack);
}

Tween VictoryForm::popIn(Node& part, float duration) {
    return scaleTo(part, 1, duration).ease(Ease::OutBack);
}

} // namespace vialmix
