#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

/// A short random jitter of its node.
class Shake : public Behaviour {
public:
    /// The largest offset along each axis, in world units.
    Vec2 shakeRate{0.03f, 0.03f};
    /// Seconds in all, and between two steps.
    float shakeTime = 0.5f;
    float shakeDertaTime = 0.07f;

    /// Does nothing while it is already shaking.
    void ShakeAct();

private:
    void onDisable() override { offsetBy({0, 0}); }

    Routine jitter();
    void offsetBy(Vec2 offset);

    Vec2 offset_{0, 0};
};

} // namespace vialmix
