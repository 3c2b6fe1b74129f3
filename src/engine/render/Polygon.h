#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/render/Mesh.h"

namespace vialmix {

/// One side of a straight line.
struct HalfPlane {
    /// Points inwards; of any length.
    Vec2 normal{0, 0};
    Vec2 point{0, 0};

    /// Negative outside.
    float depthOf(Vec2 position) const {
        return normal.x * (position.x - point.x) + normal.y * (position.y - point.y);
    }
};

/// The four half planes that bound `rect` after `transform`, which must not be flat.
std::array<HalfPlane, 4> sidesOf(const Rect& rect, const Transform& transform);

/// A quad on screen, or what is left of it after clipping. Clipping here rather than with the
/// scissor keeps one draw call going, works at any angle, and spares pixels that a mask would hide.
class Polygon {
public:
    struct Corner {
        Vertex vertex;
        /// The edge to the next corner is part of the outline of what is drawn.
        bool outerEdge = false;
    };

    void assign(std::span<const Vertex, kQuadVertices> quad, std::uint8_t outerEdges,
                const Transform& transform);
    void clip(const HalfPlane& side);

    std::span<const Corner> corners() const { return {corners_.data(), count_}; }
    /// Positive when the corners run counter-clockwise.
    float signedArea() const;

private:
    static constexpr std::size_t kMostCorners = 16;

    void append(const Corner& corner);

    std::array<Corner, kMostCorners> corners_;
    std::size_t count_ = 0;
};

} // namespace vialmix
