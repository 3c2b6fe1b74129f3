#pragma once

#include "engine/scene/Node.h"

/// The inside of a bottle, and where water stands in it. Lengths are in the bottle's own units,
/// from its middle; a tilt is in degrees, counter-clockwise; water is measured in layers.
namespace vialmix::bottleShape {

inline constexpr Vec2 kSize{148, 500};
/// The right end of the mouth.
inline constexpr Vec2 kLip{40, 250};

/// Water at rest in a tilted bottle, seen upright.
struct Pool {
    float layers = 0;
    /// The height of its surface.
    float level = 0;
    /// Its centre of mass.
    Vec2 centre{0, 0};
};

Pool poolOf(float layers, float tilt);
/// The most that stays in at that tilt, a film running over the lip included.
float layersHeldAt(float tilt);
/// The tilt, to the left, at which the water reaches the lip of a bottle with `emptyPlaces`.
float pouringTilt(int emptyPlaces);

} // namespace vialmix::bottleShape
