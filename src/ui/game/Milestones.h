#pragma once

namespace vialmix {

/// Counts a passed level. At a milestone it reports whether enough levels and ad requests led up to
/// it, and starts both counts again.
void countPassedLevel(int wonLevel);

} // namespace vialmix
