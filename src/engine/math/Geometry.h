#pragma once

#include <initializer_list>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace vialmix {

/// A point or a size in canvas units, y up.
using Vec2 = glm::vec2;

/// Canvas units in one world unit.
inline constexpr float kWorldUnit = 192.0f;

/// An axis-aligned rectangle from its bottom-left to its top-right corner.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// They share more than an edge.
    bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
    /// The smallest rectangle around both.
    Rect including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Rect including(const Rect& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map, given as the images of the two axes and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// True when the map flattens the plane, as a scale of 0 does. It then has no inverse.
    bool isFlat() const { return determinant() > -1e-12f && determinant() < 1e-12f; }

    /// The map back. A flat map gives one that sends every point to the origin.
    Transform inverse() const {
        const float k = isFlat() ? 0.0f : 1.0f / determinant();
        Transform back{Vec2(yAxis.y, -xAxis.y) * k, Vec2(-yAxis.x, xAxis.x) * k, {0, 0}};
        back.origin = -back.applyToVector(origin);
        return back;
    }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
    bool operator==(const Transform&) const = default;
};

/// The upright box around the rectangle once mapped.
inline Rect boundsOf(const Rect& rect, const Transform& map) {
    Rect bounds{map.apply(rect.min), map.apply(rect.min)};
    for (const Vec2 corner :
         {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        bounds = bounds.including(map.apply(corner));
    }
    return bounds;
}

} // namespace vialmix
