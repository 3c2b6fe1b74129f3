#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Widens its node, a sheet over the whole canvas, to the sides of a window that is wider than the
/// canvas, and lets it and what lies on it be drawn there. The rest of the game stays in the
/// canvas: a background or a dimmed backdrop reaches the window's edges, the play area does not.
class Bleed : public Behaviour {
public:
    /// Whether `node` or a node above it bleeds.
    static bool reaches(const Node& node);

private:
    void onEnable() override { widen(); }
    void onUpdate(float) override { widen(); }
    void widen();

    float widened_ = -1;
};

} // namespace vialmix
