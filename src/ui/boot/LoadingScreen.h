#pragma once

namespace vialmix {

class Node;

/// The logo, the bar and the no-internet dialog, with the `Loading` that runs them.
void addLoadingScreen(Node& scene);

} // namespace vialmix
