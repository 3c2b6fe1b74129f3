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

/// Whether `label`, the words of a button, was broken into more lines than the words of another
/// button among `others` in the same row or dialog. Such buttons have the same parent, or one
/// stands in a box beside the other; the cells of a grid are not neighbours. A label that wraps
/// where its neighbours hold one line reads as a fault even when it fits.
bool outlinesNeighbourButton(const Text& label, std::span<const Text* const> others);

} // namespace vialmix
