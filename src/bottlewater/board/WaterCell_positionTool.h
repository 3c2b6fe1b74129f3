#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Bottle_Water;

/// Glues a picture of water to its bottle's anchor `waters_bl_p`, which travels but never tilts.
class WaterCell_positionTool final : public Behaviour {
public:
    WaterCell_positionTool(const Bottle_Water& bottle, bool followsPosition)
        : isBl(followsPosition), bw(bottle) {}

    /// It takes the anchor's position as well as its rotation.
    bool isBl;
    const Bottle_Water& bw;

private:
    // Layout comes after the tweens, so the water never lags a frame behind the glass.
    void onEnable() override { requestLayout(); }
    void onUpdate(float) override { requestLayout(); }
    void onLayout() override;
};

} // namespace vialmix
