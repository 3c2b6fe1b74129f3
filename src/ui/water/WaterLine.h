#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

class Image;
class Particles;

/// The stream that falls into a pipe or a bottle, from the pouring place down to the bottom of the
/// glass.
class WaterLine : public Behaviour {
public:
    static constexpr float kWidth = 8;
    /// From a container's mouth up to the lip of the one that pours into it.
    static constexpr float kFall = 92;

    Image* stream = nullptr;
    /// The bulge where the water leaves the lip.
    Image* head = nullptr;
    /// On the surface of the receiving water.
    Particles* splash = nullptr;

    void show(Color color, float maskHeight);
    void hide();
};

} // namespace vialmix
