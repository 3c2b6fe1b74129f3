#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// Pulses its node for as long as it is shown. Only for what points at something to do.
class GUIBigSmallChange : public Behaviour {
public:
    /// Seconds in which it goes to `size1` and `size2` twice.
    float interval = 2;
    float size1 = 1.08f;
    float size2 = 1;
    /// Exclamation mode: a quick double bounce and a slow double swell take turns.
    bool isTanHao = false;
    /// In exclamation mode, the swell alone.
    bool isCtDp = false;

private:
    void onEnable() override;
    void onDisable() override { t.kill(); }
    void addDoublePulse(float out, float back, float legTime);

    Sequence t;
};

} // namespace vialmix
