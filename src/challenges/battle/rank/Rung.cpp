#include "challenges/battle/rank/Rung.h"

#include <algorithm>

namespace vialmix {

namespace {

constexpr int kFirstTierOfFiveStars = 5;

Rung starUp(Rung from) {
    if (from.stars < Rung::starsIn(from.tier)) {
        return {from.tier, from.division, from.stars + 1};
    }
    if (from.division < Rung::divisionsIn(from.tier)) {
        return {from.tier, from.division + 1, 1};
    }
    return from.tier < Rung::kTopTier ? Rung{from.tier + 1, 1, 1} : from;
}

Rung starDown(Rung from) {
    if (from.stars > 1) {
        return {from.tier, from.division, from.stars - 1};
    }
    if (from.division > 1) {
        return {from.tier, from.division - 1, Rung::starsIn(from.tier)};
    }
    const int below = from.tier - 1;
    return {below, Rung::divisionsIn(below), Rung::starsIn(below)};
}

} // namespace

int Rung::divisionsIn(int tier) {
    return tier < kFirstTierAtStake ? 3 : 4;
}

int Rung::starsIn(int tier) {
    return tier < kFirstTierOfFiveStars ? divisionsIn(tier) : 5;
}

Rung Rung::clamped() const {
    const int realTier = std::clamp(tier, 1, kTopTier);
    return {realTier, std::clamp(division, 1, divisionsIn(realTier)),
            std::clamp(stars, 1, starsIn(realTier))};
}

Rung Rung::afterMatchStart() const {
    return tier < kFirstTierAtStake ? *this : starDown(*this);
}

Rung Rung::afterWin() const {
    // The win that enters the first tier at stake counts double as well, so that the next match
    // does not at once drop the player out again.
    const Rung next = starUp(*this);
    return next.tier < kFirstTierAtStake ? next : starUp(next);
}

} // namespace vialmix
