#pragma once

namespace vialmix {

class Node;

void buildBallScene(Node& root);
/// The pipe game, or the bottle pouring variant in its three test groups.
void buildWaterScene(Node& root);

} // namespace vialmix
