#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// Flies the image on its node in two legs, with a short stop between them, each time it is shown.
class CoinFlyItem : public Behaviour {
public:
    Node* oriP = nullptr;
    Node* endP_1 = nullptr;
    Node* endP_2 = nullptr;
    /// Seconds that the straight way from `oriP` to `endP_2` would take at the second leg's speed.
    float time_ori = 2;
    /// Seconds of the first leg.
    float time_first = 0.7f;

private:
    void onEnable() override;
    void onDisable() override { flight_.kill(); }
    void rest(float alpha);

    Tween flight_;
};

} // namespace vialmix
