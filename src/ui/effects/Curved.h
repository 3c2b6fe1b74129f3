#pragma once

#include "engine/tween/Curve.h"
#include "engine/widgets/MeshEffect.h"

namespace vialmix {

/// Bends a text up and down along its rectangle. A rectangle without width leaves it flat.
class Curved : public MeshEffect {
public:
    /// Canvas units of lift, from 0 at the rectangle's left edge to 1 at its right.
    Curve curveForText{{0, 0}, {1, 10}};
    float curveMultiplier = 1;

    Curved() = default;
    explicit Curved(Curve curve) : curveForText(std::move(curve)) {}

    void ModifyMesh(Mesh& mesh) override;
};

} // namespace vialmix
