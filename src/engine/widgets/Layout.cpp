#include "engine/widgets/Layout.h"

#include "engine/widgets/Mirroring.h"

namespace vialmix {

void Layout::arrange() {
    std::vector<Node*> children;
    for (const auto& child : node().children()) {
        if (child->active() && !child->isDoomed()) {
            children.push_back(child.get());
        }
    }
    place(children);
    // A row reads from its right end where the labels do.
    if (readsRightToLeft()) {
        const Rect area = node().rect();
        for (Node* child : children) {
            const Vec2 centre = child->localPosition() + child->rect().centre();
            centreAt(*child, {area.min.x + area.max.x - centre.x, centre.y});
        }
    }
}

void Layout::centreAt(Node& child, Vec2 centre) {
    child.setLocalPosition(centre - child.rect().centre());
}

void Layout::setExtent(int axis, float length) {
    // Rounding alone must not ask for one layout after another.
    constexpr float kTolerance = 0.01f;
    Vec2 growth{0, 0};
    growth[axis] = length - node().rect().size()[axis];
    if (growth[axis] > kTolerance || growth[axis] < -kTolerance) {
        node().setSize(node().size() + growth);
    }
}

void Layout::onLayout() {
    if (enabled()) {
        arrange();
    }
}

} // namespace vialmix
