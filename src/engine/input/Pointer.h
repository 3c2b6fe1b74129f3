#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace vialmix {

/// The node whose tap handlers would get a press at that world point, if any.
Node* tapReceiverAt(Vec2 point);

/// The mouse or the first finger. Turns its events into presses, clicks and drags.
class Pointer {
public:
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    /// Ends a press without a click, as when the window loses the focus.
    void cancel();
    static void turnWheel(Vec2 point, float notches);

private:
    struct Gesture {
        Vec2 start;
        Handle<Node> tapped;
        /// The start in the space of the tapped node.
        Vec2 spot{0, 0};
        Handle<Node> draggable;
        bool dragging = false;
    };

    static bool isClick(const Gesture& gesture, Vec2 end);
    static void finish(const Gesture& gesture, Vec2 end);

    std::optional<Gesture> gesture_;
};

} // namespace vialmix
