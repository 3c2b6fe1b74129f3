#pragma once

#include <vector>

#include "challenges/battle/ProfileLabels.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// What the versus view and the result view share: a half for each side, which slides in.
class DuelViewCtr : public Behaviour {
public:
    Image *tx{}, *tx_ai{};
    Text *pn{}, *pn_ai{};
    Text *totalCount{}, *totalCount_ai{};
    Text *winRate{}, *winRate_ai{};
    /// The player's badge of each tier.
    std::vector<Node*> rankObjs;
    /// The player's half and the opponent's, each with the markers of its start and its end.
    Node *bg1{}, *bg11{}, *bg12{};
    Node *bg2{}, *bg21{}, *bg22{};

    void setLabels(const ProfileLabels& player, const ProfileLabels& opponent);

protected:
    ProfileLabels playerLabels() const { return {tx, pn, totalCount, winRate}; }
    ProfileLabels opponentLabels() const { return {tx_ai, pn_ai, totalCount_ai, winRate_ai}; }

    /// Returns the slide of the player's half.
    Tween slideHalvesIn() const;
    void showPlayerBadge() const;
};

} // namespace vialmix
