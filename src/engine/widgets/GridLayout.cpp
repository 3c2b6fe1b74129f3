/*
 * Sets the children in rows of equal cells and aligns the block they form within the node. The
 * setters ask for a new layout when a value changes, and place() does the work then.
 */
#include "engine/widgets/GridLayout.h"

#include <algorithm>

namespace vialmix {

GridLayout& GridLayout::setCellSize(Vec2 size) {
    change(cellSize_, size);
    return *this;
}

GridLayout& GridLayout::setSpacing(Vec2 spacing) {
    change(spacing_, spacing);
    return *this;
}

GridLayout& GridLayout::setColumns(int columns) {
    change(columns_, columns);
    return *this;
}

GridLayout& GridLayout::setAlignment(Vec2 anchor) {
    change(alignment_, anchor);
    return *this;
}

GridLayout& GridLayout::setPadding(float padding) {
    change(padding_, padding);
    return *this;
}

GridLayout& GridLayout::setFitContent(bool fit) {
    change(fitContent_, fit);
    return *this;
}

int GridLayout::columnsThatFit() const {
    // Cells that fill the width exactly must not be pushed out by rounding.
    constexpr float kSlack = 0.01f;
    // A pitch of at least 1 keeps the division below from dividing by zero.
    const float pitch = std::max(cellSize_.x + spacing_.x, 1.0f);
    // The last cell needs no spacing after it, so one is added: a width of 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3.
    return static_cast<int>((node().rect().width() + spacing_.x + kSlack) / pitch);
}

void GridLayout::place(std::span<Node* const> children) {
    const auto count = static_cast<int>(children.size());
    const int columns = std::max(std::min(columns_ > 0 ? columns_ : columnsThatFit(), count), 1);
    const int rows = std::max((count + columns - 1) / columns, 1);
    const Vec2 pitch = cellSize_ + spacing_;
    const Vec2 block = pitch * Vec2(columns, rows) - spacing_ + Vec2(0, 2 * padding_);
    // The node grows before its rectangle is read below.
    if (fitContent_) {
        setExtent(1, block.y);
    }

    const Rect area = node().rect();
    const Vec2 topLeft =
        area.min + (area.size() - block) * alignment_ + Vec2(0, block.y - padding_);
    // Up is positive, so rows go down by subtracting.
    const Vec2 first = topLeft + cellSize_ * Vec2(0.5f, -0.5f);
    for (int i = 0; i < count; ++i) {
        Node& child = children[i]->setAnchor(Anchor::Centre).setSize(cellSize_);
        centreAt(child, first + pitch * Vec2(i % columns, -(i / columns)));
    }
}

} // namespace vialmix
