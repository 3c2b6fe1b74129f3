#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

// Tweens of values and nodes; those of pictures and labels are in engine/widgets/WidgetTweens.h.
// Each reads its start value when it starts. A target may be given as a reference, a pointer or a
// handle; an absent one gives no tween.

namespace vialmix {

/// Applies a share of the change: 0 at the start, 1 at the end, beyond both under some eases.
using TweenStep = std::function<void(float)>;
/// Runs when the tween starts, to read the start value.
using TweenBegin = std::function<TweenStep()>;

Tween makeTween(Handle<const Object> target, float seconds, TweenBegin begin);

/// Changes nothing: a timer that `completeAllTweens` and `killTweens` reach.
Tween hold(Handle<const Object> target, float seconds);

/// Hands `set` the values from `from` to `to`.
Tween tweenValue(Handle<const Object> target, float from, float to, float seconds,
                 std::function<void(float)> set);

/// Exactly `to` at 1, which `from + (to - from) * t` is not.
template <class T>
T blend(T from, T to, float t) {
    return from == to ? to : from * (1 - t) + to * t;
}

/// Tweens the property of `target` that `get(target)` reads and `set(target, value)` writes.
template <class Target, class T, class Get, class Set>
Tween tweenProperty(Handle<Target> target, Get get, Set set, T to, float seconds) {
    return makeTween(target, seconds, [=]() -> TweenStep {
        const T from = std::invoke(get, *target);
        return [=](float t) { std::invoke(set, *target, blend(from, to, t)); };
    });
}

/// `Node::position`, which counts from the anchors.
Tween moveTo(Handle<Node> node, Vec2 position, float seconds);
Tween moveXTo(Handle<Node> node, float x, float seconds);
Tween moveYTo(Handle<Node> node, float y, float seconds);
Tween moveLocalTo(Handle<Node> node, Vec2 position, float seconds);
Tween moveWorldTo(Handle<Node> node, Vec2 position, float seconds);
/// Adds to whatever else moves the node meanwhile.
Tween moveBy(Handle<Node> node, Vec2 offset, float seconds);
/// From where the node stands through the world `points`, in straight lines at an even pace.
Tween moveAlong(Handle<Node> node, std::vector<Vec2> points, float seconds);
/// The same through points of the parent's space.
Tween moveLocalAlong(Handle<Node> node, std::vector<Vec2> points, float seconds);

Tween scaleTo(Handle<Node> node, float scale, float seconds);
Tween scaleTo(Handle<Node> node, Vec2 scale, float seconds);
Tween scaleXTo(Handle<Node> node, float scale, float seconds);
Tween scaleYTo(Handle<Node> node, float scale, float seconds);

/// Angles are not wrapped: from 0 to 720 is two turns.
Tween rotateTo(Handle<Node> node, float degrees, float seconds);
Tween flipTo(Handle<Node> node, float degrees, float seconds);

Tween sizeTo(Handle<Node> node, Vec2 size, float seconds);
Tween heightTo(Handle<Node> node, float height, float seconds);
Tween pivotTo(Handle<Node> node, Vec2 pivot, float seconds);

} // namespace vialmix
