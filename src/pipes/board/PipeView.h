#pragma once

namespace vialmix {

class Node;
class Pipe;
class PipeManager;
class Water;

/// Fills `node` with an empty pipe that has no skin yet.
Pipe& buildPipe(Node& node, PipeManager& board);

/// A run of no colour, as the last child of a pipe's water column.
Water& spawnWater(Node& waters, const PipeManager& board);

} // namespace vialmix
