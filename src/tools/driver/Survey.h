#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Geometry.h"
#include "tools/driver/Screen.h"

// Looks at the running scene without changing it.

namespace vialmix {

class Node;
class Viewport;

Screen surveyScreen(const Viewport& viewport);

/// The labels that are drawn on the canvas, bottom first, also where something is drawn over them.
std::vector<Screen::Label> labelsInSight();

/// A world point, as near its middle as can be, at which the hit test gives a tap to `target` or to
/// a node below it.
std::optional<Vec2> reachablePoint(const Node& target);

/// The same for the first button of that name that would answer.
std::optional<Vec2> reachableButtonPoint(std::string_view name);

} // namespace vialmix
