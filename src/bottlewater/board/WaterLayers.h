#pragma once

#include <array>

#include "rules/Tube.h"

namespace vialmix {

class Image;
class Node;

/// The picture of a bottle's water: level bands, far wider than the glass, which a mask cuts to
/// its shape. Each band keeps its volume at every tilt.
struct WaterLayers {
    /// Top first: layer i is drawn by image 3 - i. Layers of one colour share the uppermost.
    std::array<Image*, kTubeCapacity> waters{};
    /// Bottom first.
    std::array<Image*, kTubeCapacity> emblems{};
    /// Rides on the top of the water.
    Node* surface = nullptr;
    /// The light band under the surface.
    Image* gleam = nullptr;

    /// `upright` lies on the middle of the bottle and never turns.
    static WaterLayers build(Node& upright);

    /// Shows the lowest `layers` of `colours` as they stand at `tilt`.
    void draw(const Tube& colours, float layers, float tilt) const;
};

} // namespace vialmix
