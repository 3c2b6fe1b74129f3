/*
 * Plays one shower of coins each time its node is enabled. Two routines run side by side: one
 * launches the coins at intervals along curves with random bends, the other hides them in the same
 * order once they have landed. A delayed Hide() switches the node off, and onDisable() ends the
 * flights that are left.
 */
#include "economy/coins/CoinFlyCtr.h"

#include "economy/coins/CoinCountTool.h"
#include "engine/tween/Tweens.h"
#include "platform/Random.h"
#include "ui/game/Game.h"

namespace vialmix {

namespace {

constexpr TimerName kHideCall{"Hide"};
constexpr float kCoinInterval = 0.05f;
constexpr float kRestAfterLanding = 0.02f;

} // namespace

Vec2 CoinFlyCtr::Bezier2(Vec2 startPos, Vec2 controlPos, Vec2 endPos, float t) {
    // De Casteljau's construction: a blend on each leg, then one between the two results, gives a
    // quadratic curve.
    return blend(blend(startPos, controlPos, t), blend(controlPos, endPos, t), t);
}

Vec2 CoinFlyCtr::Bezier3(Vec2 startPos, Vec2 controlPos1, Vec2 controlPos2, Vec2 endPos, float t) {
    return blend(Bezier2(startPos, controlPos1, controlPos2, t),
                 Bezier2(controlPos1, controlPos2, endPos, t), t);
}

void CoinFlyCtr::onEnable() {
    invoke(kHideCall, time, &CoinFlyCtr::Hide);
    // Without a game no coins are launched, but the call set above still hides the node.
    if (!Game::current()) {
        return;
    }
    // Looked up at each start, since another label may be on top by now. Without a label or icon
    // the end point stays where it was.
    if (const CoinCountTool* label = CoinCountTool::instance.get(); label && label->icon) {
        endObj->setWorldPosition(label->icon->worldPosition());
    }
    startRoutine(launchCoins());
    startRoutine(hideCoins());
}

void CoinFlyCtr::onDisable() {
    cancelInvoke(kHideCall);
    // A flight that outlived the shower would pull on a coin that the next one has sent home.
    for (const Node* coin : coins) {
        killTweens(*coin);
    }
}

Routine CoinFlyCtr::launchCoins() {
    for (Node* coin : coins) {
        sendHome(*coin);
        coin->setActive(true);
    }
    for (Node* coin : coins) {
        const Vec2 offset{chance().real(-k, k), chance().real(-k, k)};
        DoAnim(*coin, coinObj->worldPosition() + offset * kWorldUnit);
        co_await seconds(kCoinInterval);
    }
}

Routine CoinFlyCtr::hideCoins() {
    // A coin lands `_times` after its launch. With 0.9 the first is hidden at 0.92 seconds and the
    // next at 0.97, in step with the launches.
    co_await seconds(_times);
    co_await seconds(kRestAfterLanding);
    for (Node* coin : coins) {
        sendHome(coin->setActive(false));
        co_await seconds(kCoinInterval);
    }
}

void CoinFlyCtr::DoAnim(Node& coin, Vec2 controlPos) const {
    const Vec2 start = startObj->worldPosition();
    coin.setWorldPosition(start);
    moveAlong(coin, Bezier2Path(start, controlPos, endObj->worldPosition()), _times)
        .ease(Ease::OutSine);
}

std::vector<Vec2> CoinFlyCtr::Bezier2Path(Vec2 startPos, Vec2 controlPos, Vec2 endPos) const {
    std::vector<Vec2> path;
    for (int point = 1; point <= _pointCount; ++point) {
        // Five points give t from 0.2 to 1, so the path ends exactly on the target.
        const float t = static_cast<float>(point) / static_cast<float>(_pointCount);
        path.push_back(Bezier2(startPos, controlPos, endPos, t));
    }
    return path;
}

void CoinFlyCtr::sendHome(Node& coin) const {
    coin.setLocalPosition(coinObj->localPosition());
}

} // namespace vialmix
