#pragma once

#include <span>

namespace vialmix {

class Text;

/// A label shrunk to less than this share of a neighbour's size reads as a fault.
inline constexpr float kLeastShareOfNeighbour = 0.8f;

/// Whether `label` is shown far smaller than a neighbour among `others`. Neighbours have the same
/// font size and the same parent or grandparent, as the captions of a row of buttons do, and their
/// rectangles lie side by side in a row or one above the other in a column, less than three font
/// sizes apart. Labels that lie over each other are not neighbours.
bool isDwarfedByNeighbour(const Text& label, std::span<const Text* const> others);

} // namespace vialmix
