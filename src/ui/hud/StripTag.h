#pragma once

namespace vialmix {

/// The tag of a node that shows in `hud::kStrip` during a normal level. The promotion panel hides
/// while such a node is shown.
inline constexpr const char* kStripTag = "strip";

} // namespace vialmix
