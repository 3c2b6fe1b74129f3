#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace vialmix {

/// Places the active children of its node, and does so again after the tweens of any frame in which
/// one of them came, went or changed its size. Their scale plays no part. Where labels read from
/// right to left, the places are mirrored.
class Layout : public Behaviour {
public:
    /// Places them now, for code that needs the positions within this frame.
    void arrange();

protected:
    virtual void place(std::span<Node* const> children) = 0;

    /// Puts the middle of the child's rectangle at `centre`, a point in its parent's space.
    static void centreAt(Node& child, Vec2 centre);
    /// Resizes the node along one axis (0 for x, 1 for y), however it is anchored.
    void setExtent(int axis, float length);

    template <class T>
    void change(T& setting, T value) {
        if (std::exchange(setting, value) != value) {
            requestLayout();
        }
    }

private:
    void onEnable() override { requestLayout(); }
    void onRectChanged() override { requestLayout(); }
    void onChildrenChanged() override { requestLayout(); }
    void onLayout() override;
};

} // namespace vialmix
