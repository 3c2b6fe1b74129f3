#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// From nothing to `maxScale`, back to `minScale` and to 1, with the seconds of each leg.
struct PopInShape {
    float maxScale = 1.05f;
    float minScale = 0.97f;
    float time1 = 0.2f;
    float time2 = 0.1f;
    float time3 = 0.05f;
};

Tween popIn(Node& node, const PopInShape& shape = {});

/// Pops its node in each time it is shown.
class GUITanChuActTool : public Behaviour {
public:
    PopInShape shape;

private:
    void onEnable() override { pop_ = popIn(node(), shape); }
    void onDisable() override { pop_.kill(); }

    Tween pop_;
};

} // namespace vialmix
