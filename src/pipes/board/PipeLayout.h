#pragma once

#include <vector>

#include "engine/math/Geometry.h"

namespace vialmix {

/// Where one pipe stands, in the board's space.
struct PipePlace {
    /// The middle of its mouth.
    Vec2 position{0, 0};
    /// The distance to its neighbours in the row.
    float spacing = 0;
};

/// Spreads pipes over one or two centred rows.
struct PipeLayout {
    float intervalX = 0;
    float intervalY = 0;
    /// Before scaling.
    float pipeHeight = 0;

    /// Pipes shrink as the board grows.
    static float scaleFor(int count);
    /// The upper row first, each from the left.
    std::vector<PipePlace> places(int count) const;
};

} // namespace vialmix
