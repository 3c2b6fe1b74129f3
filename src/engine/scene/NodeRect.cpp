// The geometry half of Node.

#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace vialmix {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// Returns whether the field changed.
template <class T>
bool assign(T& field, T value) {
    // `std::exchange` stores the new value and returns the old one, so setting an equal value
    // costs the setters no refresh.
    return std::exchange(field, value) != value;
}

} // namespace

Node& Node::setPosition(Vec2 position) {
    if (assign(position_, position)) {
        moved();
    }
    return *this;
}

Node& Node::setSize(Vec2 size) {
    if (assign(size_, size)) {
        refreshRect();
    }
    return *this;
}

Node& Node::setPivot(Vec2 pivot) {
    if (assign(pivot_, pivot)) {
        // The size stays the same, yet the children must refresh, because their anchors are
        // measured from a rectangle that has shifted.
        refreshRect(true);
    }
    return *this;
}

Node& Node::setAnchors(Vec2 min, Vec2 max) {
    if (min != anchorMin_ || max != anchorMax_) {
        anchorMin_ = min;
        anchorMax_ = max;
        refreshRect();
    }
    return *this;
}

Node& Node::stretch(Vec2 margin) {
    // In a parent 1080 wide, a margin of 10 gives a size of -20 and a width of 1060.
    return setAnchors({0, 0}, {1, 1}).setSize(-2.0f * margin).setPosition({0, 0});
}

Node& Node::setScale(Vec2 scale) {
    if (assign(scale_, scale)) {
        moved();
    }
    return *this;
}

Node& Node::setRotation(float degrees) {
    if (assign(rotation_, degrees)) {
        moved();
    }
    return *this;
}

Node& Node::setFlip(float degrees) {
    if (assign(flip_, degrees)) {
        moved();
    }
    return *this;
}

Node& Node::setWorldPosition(Vec2 position) {
    // The position is mapped through the inverse of the parent's transform, which a flat one does
    // not have.
    if (position == worldPosition() || !parent_ || parent_->worldTransform().isFlat()) {
        return *this;
    }
    return setLocalPosition(parent_->toLocal(position));
}

float Node::worldRotation() const {
    return rotation_ + (parent_ ? parent_->worldRotation() : 0);
}

Node& Node::setWorldRotation(float degrees) {
    return setRotation(degrees - (parent_ ? parent_->worldRotation() : 0));
}

Transform Node::localTransform(Vec2 scale) const {
    const float cos = std::cos(rotation_ * kRadiansPerDegree);
    const float sin = std::sin(rotation_ * kRadiansPerDegree);
    // A flip of 60 degrees halves the width, and one of 180 mirrors it.
    const float width = scale.x * std::cos(flip_ * kRadiansPerDegree);
    return {Vec2(cos, sin) * width, Vec2(-sin, cos) * scale.y, localPosition()};
}

const Transform& Node::worldTransform() const {
    if (worldIsStale_) {
        const Transform local = localTransform(scale_);
        // Asking the parent refreshes it first, so a node that is up to date has only up-to-date
        // ancestors; `invalidateTransform` relies on that.
        world_ = parent_ ? parent_->worldTransform() * local : local;
        worldIsStale_ = false;
    }
    return world_;
}

Rect Node::worldBounds() const {
    return boundsOf(rect(), worldTransform());
}

bool Node::containsWorldPoint(Vec2 point) const {
    return !worldTransform().isFlat() && rect().contains(toLocal(point));
}

Vec2 Node::anchorPoint() const {
    if (!parent_) {
        return {0, 0};
    }
    // In a parent 1080 wide with a centred pivot, the left edge is -540: anchors at 1 give 540,
    // and anchors 0 and 1 with pivot 0.5 give 0.
    return parent_->rect().min + parent_->extent_ * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void Node::moved() {
    invalidateTransform();
    if (shown_) {
        engine().requestRedraw();
    }
}

void Node::refreshRect(bool pivotChanged) {
    moved();
    const Vec2 span = parent_ ? parent_->extent_ * (anchorMax_ - anchorMin_) : Vec2(0, 0);
    // `assign` stands first so that the size is stored in every case. With size and pivot
    // unchanged, no child's rectangle can differ and the walk ends.
    if (!assign(extent_, span + size_) && !pivotChanged) {
        return;
    }
    for (const auto& child : children_) {
        child->refreshRect();
    }
    // Runs after the children have their new sizes, so the step sees them settled.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        behaviours_[i]->onRectChanged();
    }
    for (std::size_t i = 0; parent_ && i < parent_->behaviours_.size(); ++i) {
        parent_->behaviours_[i]->onChildrenChanged();
    }
}

void Node::invalidateTransform() {
    // A stale node has only stale descendants, since they are computed from it.
    if (!std::exchange(worldIsStale_, true)) {
        for (const auto& child : children_) {
            child->invalidateTransform();
        }
    }
}

} // namespace vialmix
