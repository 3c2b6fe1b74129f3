#pragma once

#include "engine/widgets/Layout.h"

namespace vialmix {

/// Gives every child the same size and sets them in rows, from the top left.
class GridLayout : public Layout {
public:
    explicit GridLayout(Vec2 cellSize = {100, 100}, Vec2 spacing = {0, 0})
        : cellSize_(cellSize), spacing_(spacing) {}

    Vec2 cellSize() const { return cellSize_; }
    GridLayout& setCellSize(Vec2 size);
    Vec2 spacing() const { return spacing_; }
    GridLayout& setSpacing(Vec2 spacing);
    /// 0, the default, is as many as fit.
    GridLayout& setColumns(int columns);
    /// Where the block of cells lies in the node; `Anchor::Top` by default.
    GridLayout& setAlignment(Vec2 anchor);
    /// Room above the first row and below the last.
    GridLayout& setPadding(float padding);
    /// The node takes the height of its rows, as the content of a scroll view should.
    GridLayout& setFitContent(bool fit);

private:
    void place(std::span<Node* const> children) override;
    int columnsThatFit() const;

    Vec2 cellSize_;
    Vec2 spacing_;
    int columns_ = 0;
    Vec2 alignment_ = Anchor::Top;
    float padding_ = 0;
    bool fitContent_ = false;
};

} // namespace vialmix
