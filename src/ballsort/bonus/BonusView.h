#pragma once

namespace vialmix {

class BonusCtr;
class Node;

/// Builds the hidden display of the bonus level over the rest of `hud`.
BonusCtr& addBonusView(Node& hud);

} // namespace vialmix
