#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// A lid that pops in, drops, squashes and bounces each time this is enabled.
class CtFullActCtr : public Behaviour {
public:
    Node* gz = nullptr;
    /// Where the lid appears, the height of its first quick drop, and the height where it lands.
    Vec2 gzOri{0, 0};
    float gzEnd_ORI = 0;
    float gzEnd = 0;

    /// Seconds of the deep squash, of the bounce, and of each half of the last squash.
    float time1 = 0.07f;
    float time2 = 0.09f;
    float time3 = 0.04f;
    /// The lid's height at the deep and at the last squash.
    float scale1 = 0.7f;
    float scale2 = 0.85f;
    /// The height of the bounce.
    float heith = 20;

private:
    void onEnable() override;
    void onDisable() override;

    Tween act_;
};

} // namespace vialmix
