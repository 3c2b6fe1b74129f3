#pragma once

namespace vialmix {

class BallBoard;
class Node;

/// Builds the rows of bottles and the pool of balls. Each bottle's node holds a `Button`.
BallBoard& addBallBoard(Node& parent);

} // namespace vialmix
