#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// Squashes the `Button` on its node with a wobble when it is pressed, and bounces it back.
class ButtonClickAnim : public Behaviour {
public:
    static constexpr float MinScale = 0.9f;
    static constexpr float ShrinkTime = 0.1f;
    static constexpr float ShakeStrength = 0.05f;
    static constexpr float ShakeTime = 0.05f;

    void OnPointerDown() { wobble(MinScale, ShakeStrength); }
    void OnPointerUp() { wobble(1, -ShakeStrength); }

private:
    void onWake() override;
    void onDisable() override;
    void wobble(float rest, float firstSwing);

    Tween sequence_;
    bool touched_ = false;
};

} // namespace vialmix
