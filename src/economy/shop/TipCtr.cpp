/*
 * Moves each kind's badge through three stored states, from never shown to shown to seen, and sets
 * the badge nodes to match. CheckTips runs on every update, so a change in coins or in the store
 * reaches the nodes without a call from elsewhere. Only a gift, through flag, brings a seen badge
 * back.
 */
#include "economy/shop/TipCtr.h"

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "economy/shop/SkinOwnership.h"
#include "engine/scene/Node.h"
#include "platform/Preferences.h"
#include "ui/game/Game.h"

namespace vialmix {

namespace {

/// As stored.
enum BadgeState { kNeverShown = 0, kShown = 1, kSeen = 2 };

std::string_view keyOf(SkinKind kind) {
    constexpr std::array kKeys{TipCtr::ballTipKey, TipCtr::bottleTipKey, TipCtr::bgTipKey,
                               TipCtr::gzTipKey};
    // Guards the number of keys, not their order, which must follow the enum.
    static_assert(kKeys.size() == kSkinKinds.size(), "a kind of skin without its key");
    return kKeys.at(static_cast<std::size_t>(kind));
}

} // namespace

void TipCtr::onEnable() {
    instance = this;
    if (ContrastTestCtr::V35IsGz()) {
        ball = ball_ct;
        bottle = bottle_ct;
        bg = bg_ct;
    }
}

void TipCtr::flag(SkinKind kind) {
    plainStore().setInt(keyOf(kind), kShown);
    CheckTips();
}

void TipCtr::markSeen(SkinKind kind) {
    if (plainStore().getInt(keyOf(kind)) == kShown) {
        // Hidden here because CheckTips passes over three of the kinds outside a `Pipes` game.
        setActiveIfPresent(badgeOf(kind), false);
        plainStore().setInt(keyOf(kind), kSeen);
        CheckTips();
    }
}

void TipCtr::CheckTips() {
    bool hasNewTube = false;
    if (Game::currentIs(GameKind::Pipes)) {
        check(SkinKind::Ball);
        hasNewTube = check(SkinKind::Bottle);
        check(SkinKind::Overlay);
    }
    // Checked on its own line, since `||` would skip it and leave its badge stale when a tube is
    // new.
    const bool hasNewBackground = check(SkinKind::Background);
    setActiveIfPresent(shop, hasNewTube || hasNewBackground);
}

bool TipCtr::check(SkinKind kind) {
    int state = plainStore().getInt(keyOf(kind));
    // Reaching the price exactly is enough: 300 coins raise the ball badge.
    if (state == kNeverShown && GameState::coin.GetValue() >= skinPrice(kind)) {
        state = kShown;
        plainStore().setInt(keyOf(kind), state);
    }
    setActiveIfPresent(badgeOf(kind), state == kShown);
    return state == kShown;
}

Node* TipCtr::badgeOf(SkinKind kind) const {
    return std::array{ball, bottle, bg, gz}.at(static_cast<std::size_t>(kind));
}

} // namespace vialmix
