#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"

namespace vialmix {

/// A window on taller content, moved by dragging and by the wheel. The offset is the y of the
/// content's position, so a tween may move it too. Disabled, it ignores the pointer.
class ScrollView : public Behaviour, public DragHandler {
public:
    /// Turns `window` into a clipping scroll view with an empty content node.
    static ScrollView& make(Node& window);

    explicit ScrollView(Node& content) : content_(content) {}

    /// As wide as the window, hanging from its top edge. Set its height, or let a layout fit it.
    Node& content() const { return content_; }

    /// Canvas units of content above the window: 0 to `maxOffset`.
    float offset() const { return content_.position().y; }
    float maxOffset() const;
    /// Jumps there, or glides for `seconds`.
    void scrollTo(float offset, float seconds = 0);
    /// 1 is the top and 0 the bottom.
    void setVerticalPosition(float position) { scrollTo((1 - position) * maxOffset()); }

private:
    void onDragStart(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onDragEnd() override;
    void onWheel(float notches) override;
    void onRectChanged() override { requestLayout(); }
    void onChildrenChanged() override { requestLayout(); }
    void onLayout() override { setOffset(offset()); }

    void setOffset(float offset);
    void stop();
    Routine measureSpeed();
    Routine coast();

    Node& content_;
    float grip_ = 0;  ///< The offset less the finger's height.
    float speed_ = 0; ///< Canvas units a second.
};

} // namespace vialmix
