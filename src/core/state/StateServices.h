#pragma once

namespace vialmix {

class Node;

/// The A/B switches. They are made once, under a node that outlives the boot scene.
void addContrastTests(Node& parent);

/// The water scene's records and its level timer. They come first in that scene.
void addWaterState(Node& parent);

} // namespace vialmix
