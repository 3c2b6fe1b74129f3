#pragma once

#include "engine/widgets/Layout.h"

namespace vialmix {

/// Children in one line, from left to right or from top to bottom.
class LineLayout : public Layout {
public:
    float spacing() const { return spacing_; }
    /// May be negative.
    LineLayout& setSpacing(float spacing);
    /// Where the children gather when they do not fill the node, such as `Anchor::Bottom`.
    LineLayout& setAlignment(Vec2 anchor);

protected:
    LineLayout(int axis, float spacing, bool packed, Vec2 alignment)
        : axis_(axis), spacing_(spacing), packed_(packed), alignment_(alignment) {}

private:
    void place(std::span<Node* const> children) override;

    int axis_;
    float spacing_;
    /// Packed children keep their own lengths and stand `spacing` apart. Otherwise they share the
    /// node evenly, at a pitch of (length + spacing) / count.
    bool packed_;
    Vec2 alignment_;
};

/// Shares its width evenly.
class RowLayout : public LineLayout {
public:
    explicit RowLayout(float spacing = 0) : LineLayout(0, spacing, false, Anchor::Centre) {}
};

/// Packs its children, from the top unless told otherwise.
class ColumnLayout : public LineLayout {
public:
    explicit ColumnLayout(float spacing = 0) : LineLayout(1, spacing, true, Anchor::Top) {}
};

} // namespace vialmix
