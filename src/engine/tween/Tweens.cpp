#include "engine/tween/Tweens.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/Engine.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueState.h"

namespace vialmix {

namespace {

using Getter = Vec2 (Node::*)() const;
using Setter = Node& (Node::*)(Vec2);

enum Axis { X, Y };

Tween tweenVector(Handle<Node> node, Getter get, Setter set, Vec2 to, float seconds) {
    return tweenProperty(node, get, set, to, seconds);
}

/// Leaves the other axis to whatever else changes it.
Tween tweenAxis(Handle<Node> node, Getter get, Setter set, Axis axis, float to, float seconds) {
    const auto read = [=](Node& target) { return (target.*get)()[axis]; };
    const auto write = [=](Node& target, float value) {
        Vec2 vector = (target.*get)();
        vector[axis] = value;
        (target.*set)(vector);
    };
    return tweenProperty(node, read, write, to, seconds);
}

Vec2 pointAlong(const std::vector<Vec2>& points, float share) {
    float distance = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        distance += glm::distance(points[i - 1], points[i]) * std::max(share, 0.0f);
    }
    for (std::size_t i = 1; i < points.size() && share < 1; ++i) {
        const float leg = glm::distance(points[i - 1], points[i]);
        if (distance < leg) {
            return blend(points[i - 1], points[i], distance / leg);
        }
        distance -= leg;
    }
    return points.back();
}

Tween tweenPath(Handle<Node> node, Vec2 (Node::*get)() const, Node& (Node::*set)(Vec2),
                std::vector<Vec2> points, float seconds) {
    return makeTween(node, seconds, [=, path = std::move(points)]() mutable -> TweenStep {
        path.insert(path.begin(), std::invoke(get, *node));
        return [=](float t) { std::invoke(set, *node, pointAlong(path, t)); };
    });
}

} // namespace

Tween makeTween(Handle<const Object> target, float seconds, TweenBegin begin) {
    if (!target) {
        return {};
    }
    auto state = std::make_unique<ValueState>(target->objectId(), seconds, std::move(begin));
    return Tween(engine().tweens().add(std::move(state)));
}

Tween hold(Handle<const Object> target, float seconds) {
    return makeTween(target, seconds, nullptr);
}

Tween tweenValue(Handle<const Object> target, float from, float to, float seconds,
                 std::function<void(float)> set) {
    return makeTween(target, seconds, [from, to, set = std::move(set)]() -> TweenStep {
        return [=](float t) { set(blend(from, to, t)); };
    });
}

Tween moveTo(Handle<Node> node, Vec2 position, float seconds) {
    return tweenVector(node, &Node::position, &Node::setPosition, position, seconds);
}

Tween moveXTo(Handle<Node> node, float x, float seconds) {
    return tweenAxis(node, &Node::position, &Node::setPosition, X, x, seconds);
}

Tween moveYTo(Handle<Node> node, float y, float seconds) {
    return tweenAxis(node, &Node::position, &Node::setPosition, Y, y, seconds);
}

Tween moveLocalTo(Handle<Node> node, Vec2 position, float seconds) {
    return tweenVector(node, &Node::localPosition, &Node::setLocalPosition, position, seconds);
}

Tween moveWorldTo(Handle<Node> node, Vec2 position, float seconds) {
    return tweenVector(node, &Node::worldPosition, &Node::setWorldPosition, position, seconds);
}

Tween moveBy(Handle<Node> node, Vec2 offset, float seconds) {
    return makeTween(node, seconds, [=]() -> TweenStep {
        return [=, done = 0.0f](float t) mutable {
            node->setPosition(node->position() + offset * (t - std::exchange(done, t)));
        };
    });
}

Tween moveAlong(Handle<Node> node, std::vector<Vec2> points, float seconds) {
    return tweenPath(node, &Node::worldPosition, &Node::setWorldPosition, std::move(points),
                     seconds);
}

Tween moveLocalAlong(Handle<Node> node, std::vector<Vec2> points, float seconds) {
    return tweenPath(node, &Node::localPosition, &Node::setLocalPosition, std::move(points),
                     seconds);
}

Tween scaleTo(Handle<Node> node, float scale, float seconds) {
    return scaleTo(node, Vec2(scale, scale), seconds);
}

Tween scaleTo(Handle<Node> node, Vec2 scale, float seconds) {
    return tweenVector(node, &Node::scale, &Node::setScale, scale, seconds);
}

Tween scaleXTo(Handle<Node> node, float scale, float seconds) {
    return tweenAxis(node, &Node::scale, &Node::setScale, X, scale, seconds);
}

Tween scaleYTo(Handle<Node> node, float scale, float seconds) {
    return tweenAxis(node, &Node::scale, &Node::setScale, Y, scale, seconds);
}

Tween rotateTo(Handle<Node> node, float degrees, float seconds) {
    return tweenProperty(node, &Node::rotation, &Node::setRotation, degrees, seconds);
}

Tween flipTo(Handle<Node> node, float degrees, float seconds) {
    return tweenProperty(node, &Node::flip, &Node::setFlip, degrees, seconds);
}

Tween sizeTo(Handle<Node> node, Vec2 size, float seconds) {
    return tweenVector(node, &Node::size, &Node::setSize, size, seconds);
}

Tween heightTo(Handle<Node> node, float height, float seconds) {
    return tweenAxis(node, &Node::size, &Node::setSize, Y, height, seconds);
}

Tween pivotTo(Handle<Node> node, Vec2 pivot, float seconds) {
    return tweenVector(node, &Node::pivot, &Node::setPivot, pivot, seconds);
}

} // namespace vialmix
