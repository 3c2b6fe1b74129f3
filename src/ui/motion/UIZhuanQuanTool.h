#pragma once

#include <cmath>

#include "engine/scene/Node.h"

namespace vialmix {

/// Turns its node for as long as it is shown.
class UIZhuanQuanTool : public Behaviour {
public:
    /// Full turns a second, counter-clockwise.
    float perSecond = 1;

private:
    void onUpdate(float dt) override {
        node().setRotation(std::fmod(node().rotation() + perSecond * 360 * dt, 360.0f));
    }
};

} // namespace vialmix
