/*
 * Builds a burst as one sequence in which the coins start `interval` apart. Each coin pops up
 * while it scatters, then shrinks on its way to the target and destroys itself. The target pulses
 * from the moment the first coin arrives. When the caller names no target, the wallet pill is
 * shown with its current total and hidden again by a delayed call.
 */
#include "economy/coins/CoinHandler.h"

#include "core/audio/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "platform/Random.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

namespace {

constexpr float kSoundDelay = 0.1f;
constexpr int kWidestTilt = 90;
constexpr float kScatter = 300;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.1f;
constexpr int kPulses = 5;
constexpr TimerName kHideWalletCall{"HideWallet"};
/// Long enough to read the total after the last coin has landed.
constexpr float kWalletTime = 2.5f;

} // namespace

void CoinHandler::GenerateCoins(int count, Vec2 fromPos, Node* to) {
    const auto clink = [] { AudioManager::Instance()->PlaySE(AudioClipEnum::sfx_collect_coins_1); };
    UIManager::Instance()->DelayToDo(kSoundDelay, {this, clink});

    if (!to) {
        showWallet();
    }
    Node& target = to ? *to : *CoinTarget;
    const Sequence burst = sequence();
    // A count of zero adds no coins, but the sound and the pulses still play.
    for (int i = 0; i < count; ++i) {
        addCoin(burst, interval * static_cast<float>(i), fromPos, target.worldPosition());
    }
    // With the default times the first coin lands at 1 second and the last of 25 at 1.48, while
    // the pulses run from 1 to 1.5.
    burst.insert(scaleChangeTime + duration,
                 scaleTo(target, kPulseScale, kPulseTime).ease(CoinCurve).loops(kPulses));
}

void CoinHandler::showWallet() {
    wallet.refresh();
    wallet.root->setActive(true);
    // Restarts the time for a new burst; the earlier call would hide the pill too soon.
    cancelInvoke(kHideWalletCall);
    invoke(kHideWalletCall, kWalletTime, &CoinHandler::HideWallet);
}

void CoinHandler::addCoin(const Sequence& burst, float start, Vec2 fromPos, Vec2 toPos) {
    Node& coin = node().spawn("coin", CoinTemplate);
    coin.setRotation(static_cast<float>(chance().range(-kWidestTilt, kWidestTilt)))
        .setScale(0)
        .setWorldPosition(fromPos);
    const Vec2 scatter{chance().real(-kScatter, kScatter), chance().real(-kScatter, kScatter)};
    const Tween shrink =
        scaleTo(coin, 0.0f, scaleChangeTime).ease(Ease::InBack).onComplete(&coin, &Node::destroy);
    // The shrink starts `duration` after the coin does and lasts scaleChangeTime, so it ends
    // together with the flight whatever the two values are, and the coin is destroyed on arrival.
    burst.insert(start, moveBy(coin, scatter, scaleChangeTime))
        .insert(start, scaleTo(coin, 1.0f, scaleChangeTime).ease(Ease::OutBack))
        .insert(start + scaleChangeTime, moveWorldTo(coin, toPos, duration))
        .insert(start + duration, shrink);
}

} // namespace vialmix
