#pragma once

namespace vialmix {

class Node;

/// The switch and the shortcuts of `DebugTools`, which lie over the tool bar.
void addDebugPanel(Node& overlay);

} // namespace vialmix
