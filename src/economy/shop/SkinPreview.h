#pragma once

#include "economy/shop/SkinKind.h"
#include "ui/theme/Slot.h"

namespace vialmix {

/// What a tube skin is shown with: the water scene's water or the ball scene's balls.
enum class TubeFilling { Water, Balls };

/// A picture of any skin, as large as fits the slot; its proportions are 4 to 5. Glass shows best
/// on a dark ground. The returned node has scale 1, so it is free to be animated.
Node& addSkinPreview(Node& parent, SkinKind kind, int id, const Slot& slot,
                     TubeFilling filling = TubeFilling::Water);

} // namespace vialmix
