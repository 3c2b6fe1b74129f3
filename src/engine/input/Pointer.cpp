/*
 * Turns press, move and release into taps, drags and clicks. A press stores a `Gesture` with the
 * nearest node, from the hit one upwards, that has a running tap handler, and likewise for drags.
 * A move past the threshold hands the finger from the first to the second; a release ends the
 * gesture and clicks if the tapped node still qualifies. At most one gesture is open at a time.
 */
#include "engine/input/Pointer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/HitTest.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/TextEntry.h"

namespace vialmix {

namespace {

/// Canvas units that a finger may slip before it counts as dragging.
constexpr float kDragThreshold = 24;

template <class Handler>
Handler* asRunning(Behaviour& behaviour) {
    return behaviour.isRunning() ? dynamic_cast<Handler*>(&behaviour) : nullptr;
}

template <class Handler>
Node* nearestWith(Node* node) {
    const auto handles = [](const auto& behaviour) { return asRunning<Handler>(*behaviour); };
    while (node && std::ranges::none_of(node->behaviours(), handles)) {
        node = node->parent();
    }
    return node;
}

template <class Handler, class... Args>
void deliver(const Handle<Node>& node, void (Handler::*step)(Args...), Args... args) {
    // Handle and size are checked again at each step, because a handler may remove the node or
    // change its list.
    for (std::size_t i = 0; node && i < node->behaviours().size(); ++i) {
        if (Handler* handler = asRunning<Handler>(*node->behaviours()[i])) {
            guarded([&] { (handler->*step)(args...); });
        }
    }
}

} // namespace

Node* tapReceiverAt(Vec2 point) {
    return nearestWith<TapHandler>(hitTest(point));
}

void Pointer::press(Vec2 point) {
    cancel();
    Node* hit = hitTest(point);
    Node* tapped = nearestWith<TapHandler>(hit);
    gesture_ = Gesture{.start = point,
                       .tapped = tapped,
                       .spot = tapped ? tapped->toLocal(point) : point,
                       .draggable = nearestWith<DragHandler>(hit)};
    // A press anywhere but on the focused entry takes its focus away.
    if (TextEntry* entry = TextEntry::focused(); entry && &entry->node() != tapped) {
        entry->blur();
    }
    deliver(gesture_->tapped, &TapHandler::onPress, point);
}

void Pointer::move(Vec2 point) {
    if (!gesture_ || !gesture_->draggable) {
        return;
    }
    if (gesture_->dragging) {
        deliver(gesture_->draggable, &DragHandler::onDrag, point);
    } else if (glm::distance(point, gesture_->start) > kDragThreshold) {
        gesture_->dragging = true;
        // Emptying `tapped` releases the button now and rules out a click later. A finger 24 units
        // from the start has not begun to drag, one at 25 has.
        deliver(std::exchange(gesture_->tapped, nullptr), &TapHandler::onRelease, point);
        deliver(gesture_->draggable, &DragHandler::onDragStart, gesture_->start);
        deliver(gesture_->draggable, &DragHandler::onDrag, point);
    }
}

void Pointer::release(Vec2 point) {
    // The finger may have jumped past the threshold since the last move; this turns such a release
    // into a drag first.
    move(point);
    if (const auto gesture = std::exchange(gesture_, std::nullopt)) {
        // Decided before `finish`, whose `onRelease` handlers may resize or move the button.
        const bool clicked = isClick(*gesture, point);
        finish(*gesture, point);
        if (clicked) {
            deliver(gesture->tapped, &TapHandler::onClick, point);
        }
    }
}

void Pointer::cancel() {
    if (const auto gesture = std::exchange(gesture_, std::nullopt)) {
        // Ends at the start point and sends no click.
        finish(*gesture, gesture->start);
    }
}

void Pointer::turnWheel(Vec2 point, float notches) {
    deliver(nearestWith<DragHandler>(hitTest(point)), &DragHandler::onWheel, notches);
}

bool Pointer::isClick(const Gesture& gesture, Vec2 end) {
    if (!gesture.tapped) {
        return false;
    }
    if (gesture.tapped == tapReceiverAt(end)) {
        return true;
    }
    // A pressed button shrinks, and may so slip from under a finger that has not moved.
    return glm::distance(end, gesture.start) <= kDragThreshold &&
           gesture.tapped == tapReceiverAt(gesture.tapped->toWorld(gesture.spot));
}

void Pointer::finish(const Gesture& gesture, Vec2 end) {
    deliver(gesture.tapped, &TapHandler::onRelease, end);
    if (gesture.dragging) {
        deliver(gesture.draggable, &DragHandler::onDragEnd);
    }
}

} // namespace vialmix
