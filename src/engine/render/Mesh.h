#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/text/Glyph.h"

namespace vialmix {

struct Vertex {
    /// In the local coordinates of the graphic's node.
    Vec2 position{0, 0};
    Color color;
    /// The place in the picture: (0, 0) at its bottom left, (1, 1) at its top right.
    Vec2 uv{0, 0};
    /// Free for effects to write and materials to read.
    Vec2 uv1{0, 0};
};

/// The vertices of a quad run top left, top right, bottom right, bottom left.
inline constexpr std::size_t kQuadVertices = 4;
using Quad = std::array<Vertex, kQuadVertices>;

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

Quad makeQuad(const Rect& area, Color color, const Rect& uv = kWholePicture);
/// The smallest rectangle around the positions; `vertices` must not be empty.
Rect boundsOf(std::span<const Vertex> vertices);

/// Bits for the edges of a quad; bit n is the edge from vertex n to the next.
enum QuadEdge : std::uint8_t {
    kTopEdge = 1,
    kRightEdge = 2,
    kBottomEdge = 4,
    kLeftEdge = 8,
    kAllEdges = 15,
};

/// What fills a quad: a glyph, a picture, or with neither its plain colour.
struct Paint {
    Sprite sprite;
    Glyph glyph;
    /// The edges that no other quad touches. They are smoothed when they slant.
    std::uint8_t outerEdges = kAllEdges;
    /// Local units for each pixel of the sprite, which picks its resolution; 0 measures the quad.
    float spriteScale = 0;
};

/// The quads of one graphic, drawn in order.
struct Mesh {
    /// Four for each quad.
    std::vector<Vertex> vertices;
    /// One for each quad.
    std::vector<Paint> paints;

    void add(const Quad& quad, Paint paint = {});
    void clear();

    std::size_t quadCount() const { return vertices.size() / kQuadVertices; }
    std::span<Vertex, kQuadVertices> quad(std::size_t index) {
        return std::span(vertices).subspan(index * kQuadVertices).first<kQuadVertices>();
    }
    std::span<const Vertex, kQuadVertices> quad(std::size_t index) const {
        return std::span(vertices).subspan(index * kQuadVertices).first<kQuadVertices>();
    }
};

} // namespace vialmix
