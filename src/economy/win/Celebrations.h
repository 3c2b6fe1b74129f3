#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace vialmix {

/// The win view's three hidden celebrations. Their figures stand on the origin of `stage`.
std::vector<Node*> addCelebrations(Node& stage);

/// Confetti that bursts from both ends of `stage` each time it is shown, unless the player has
/// switched it off.
void addConfetti(Node& stage);

} // namespace vialmix
