#pragma once

#include "economy/win/CelebrationLights.h"

namespace vialmix {

/// A celebration in which a figure waves both hands.
class WinViewActCtr : public CelebrationLights {
public:
    WinViewActCtr() : CelebrationLights(0.14f) {}

    Node* hand_l = nullptr;
    Node* hand_r = nullptr;
    /// Seconds of one stroke.
    float time_hand = 0.3f;

private:
    void onEnable() override;
    Routine wave() const;
};

} // namespace vialmix
