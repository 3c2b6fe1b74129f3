#pragma once

#include "engine/math/Geometry.h"

namespace vialmix {

class Node;

/// The topmost node that takes a tap at that world point. None when the tap hits nothing, or ends
/// in a canvas group that is not interactable.
Node* hitTest(Vec2 point);

} // namespace vialmix
