/*
 * Lines children up along one axis, either packed at their own lengths or centred in equal slots,
 * and aligns them across the other.
 */
#include "engine/widgets/LineLayout.h"

#include <algorithm>

namespace vialmix {

LineLayout& LineLayout::setSpacing(float spacing) {
    change(spacing_, spacing);
    return *this;
}

LineLayout& LineLayout::setAlignment(Vec2 anchor) {
    change(alignment_, anchor);
    return *this;
}

void LineLayout::place(std::span<Node* const> children) {
    const auto count = static_cast<float>(children.size());
    const auto lengthOf = [&](const Node& child) {
        // A length of 320 with spacing 10 and three children gives slots of 330 / 3 - 10 = 100.
        // The child's own size stays as it is.
        return packed_ ? child.rect().size()[axis_]
                       : (node().rect().size()[axis_] + spacing_) / count - spacing_;
    };
    float total = spacing_ * std::max(count - 1, 0.0f);
    for (const Node* child : children) {
        total += lengthOf(*child);
    }

    const Rect area = node().rect();
    const float start = area.min[axis_] + (area.size()[axis_] - total) * alignment_[axis_];
    float covered = 0;
    for (Node* child : children) {
        const Vec2 size = child->rect().size();
        Vec2 centre = area.min + (area.size() - size) * alignment_ + size * 0.5f;
        const float along = covered + lengthOf(*child) / 2;
        // Up is positive, so a column counts down from its top to put the first child highest.
        centre[axis_] = start + (axis_ == 0 ? along : total - along);
        covered += lengthOf(*child) + spacing_;
        centreAt(*child, centre);
    }
}

} // namespace vialmix
