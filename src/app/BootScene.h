#pragma once

namespace vialmix {

class Node;

/// What is made once for each launch and outlives every scene. The first scene calls it.
void addLaunchServices(Node& root);

void buildBootScene(Node& root);

} // namespace vialmix
