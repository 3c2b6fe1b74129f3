#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

/// One row of the tier rewards.
class RewardItemCtr : public Behaviour {
public:
    /// Shown until the reward is claimed. It holds the locked look and the claim button.
    Node* zise = nullptr;
    Node* weiJieSuo = nullptr;
    Node* weiLingQu = nullptr;
    /// Marks the reward to earn next.
    Node* next = nullptr;
    /// Into `kTierRewards`.
    int index = 0;

    void Init() const;
    void GetReward() const;

private:
    void onEnable() override { Init(); }
};

} // namespace vialmix
