#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace vialmix {

/// The key of a tier's name in the views' texts.
std::string tierNameKey(int tier);

/// A hidden badge for each tier, with its caption and stars. At scale 1 the largest reaches 400
/// units to each side of `position`, 270 above and 340 below it.
std::vector<Node*> addTierBadges(Node& parent, Vec2 position, float scale, bool isAi);

/// Hides every entry of a list that has one for each tier.
void hideTiers(const std::vector<Node*>& byTier);
/// Shows that tier's entry afresh, and no other.
void showTier(const std::vector<Node*>& byTier, int tier);

} // namespace vialmix
