#pragma once

namespace vialmix {

class Node;
struct PlayScene;

/// The test buttons of all three games, which lie over the feature row, and the language test view.
void addTestButtons(PlayScene& scene, Node& overlay);

} // namespace vialmix
