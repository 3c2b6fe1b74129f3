#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// Bobs a tutorial's finger up and down from where it stands, for as long as it is shown.
class FingerMoveTool : public Behaviour {
public:
    /// Seconds of each leg.
    float time = 0.5f;

private:
    void onEnable() override;
    void onDisable() override;

    Vec2 v3{0, 0};
    Tween bob_;
};

} // namespace vialmix
