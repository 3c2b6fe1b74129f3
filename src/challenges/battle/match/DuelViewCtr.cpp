/*
 * Holds the steps both duel views share: storing the label pointers, sliding the halves in and
 * showing the player's tier badge. The markers must be set before a slide, which reads their
 * positions at that moment.
 */
#include "challenges/battle/match/DuelViewCtr.h"

#include <tuple>

#include "challenges/battle/BattleCtr.h"
#include "challenges/battle/rank/TierBadges.h"
#include "engine/tween/Tweens.h"

namespace vialmix {

namespace {

constexpr float kSlideTime = 0.5f;

Tween slide(Node& half, const Node& start, const Node& end) {
    // A view shown again during a slide would otherwise have two tweens pulling at one half.
    killTweens(half);
    half.setPosition(start.position());
    return moveTo(half, end.position(), kSlideTime).ease(Ease::Linear);
}

} // namespace

void DuelViewCtr::setLabels(const ProfileLabels& player, const ProfileLabels& opponent) {
    std::tie(tx, pn) = std::pair(player.avatar, player.name);
    std::tie(totalCount, winRate) = std::pair(player.matches, player.winRate);
    std::tie(tx_ai, pn_ai) = std::pair(opponent.avatar, opponent.name);
    std::tie(totalCount_ai, winRate_ai) = std::pair(opponent.matches, opponent.winRate);
}

Tween DuelViewCtr::slideHalvesIn() const {
    // Both slides start together and take equally long, so the end of the returned one marks the
    // end of both.
    slide(*bg2, *bg21, *bg22);
    return slide(*bg1, *bg11, *bg12);
}

void DuelViewCtr::showPlayerBadge() const {
    showTier(rankObjs, BattleCtr::instance->selfData->rung().tier);
}

} // namespace vialmix
