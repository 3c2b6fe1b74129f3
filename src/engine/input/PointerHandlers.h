#pragma once

#include "engine/math/Geometry.h"

// A behaviour answers the pointer by deriving from these as well. An event goes to the nearest node
// with such a behaviour, at or above the node that was hit. Points are world positions.

namespace vialmix {

class TapHandler {
public:
    virtual void onPress(Vec2 /*point*/) {}
    /// Ends every press, whether or not a click follows.
    virtual void onRelease(Vec2 /*point*/) {}
    /// The press ended on the node where it began, and did not turn into a drag.
    virtual void onClick(Vec2 /*point*/) {}

protected:
    ~TapHandler() = default;
};

class DragHandler {
public:
    virtual void onDragStart(Vec2 point) = 0;
    virtual void onDrag(Vec2 point) = 0;
    virtual void onDragEnd() = 0;
    /// Positive when the wheel turns away from the player.
    virtual void onWheel(float notches) = 0;

protected:
    ~DragHandler() = default;
};

} // namespace vialmix
