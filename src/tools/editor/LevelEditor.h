#pragma once

namespace vialmix {

class Node;

/// The whole ball level editor, on the resource folder of this launch.
void addLevelEditor(Node& root, bool isBonus);

} // namespace vialmix
