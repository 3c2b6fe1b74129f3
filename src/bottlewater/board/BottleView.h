#pragma once

namespace vialmix {

class Bottle_Water;
class Node;

/// Makes a bottle of one of the board's places, whose node then holds a `Button`.
Bottle_Water& buildBottle(Node& node, int place);
/// The halo, in the water's colour (from 0), and the lid of a complete bottle.
void buildCompletionGlow(Node& glow, int colour);

} // namespace vialmix
