/*
 * Turns the quads of a mesh into polygons for the batch. Each quad is placed in pixels, clipped by
 * the sides of the stencil and dropped if too small to see, then matched with a texture region and
 * drawn with faded strips along its slanting outer edges. The polygon and corner buffers are
 * members reused from quad to quad, so each polygon goes to the batch before the next is assigned.
 * Keeping a mesh's textures follows the same resolution rule as drawing it.
 */
#include "engine/render/MeshPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace vialmix {
namespace {

/// Square pixels below which a polygon cannot be seen.
constexpr float kSmallestArea = 0.01f;
/// Pixels by which an edge may stray from an axis and still count as upright.
constexpr float kUpright = 0.05f;

// Rounds to the nearest byte. With a colour alpha of 1 and `alpha` 0.5, opacity is 127.5: a
// channel of 0.5 gives 64, and the alpha byte 128.
std::array<std::uint8_t, 4> premultipliedBytes(Color color, float alpha) {
    const float opacity = std::clamp(color.a * alpha, 0.0f, 1.0f) * 255;
    const auto byte = [opacity](float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * opacity + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// Screen pixels for each unit of a source of `sourceSize`, along whichever side shows it larger.
float scaleOnScreen(std::span<const Vertex, kQuadVertices> quad, Vec2 sourceSize,
                    const Transform& toPixels) {
    const auto along = [&](const Vertex& from, const Vertex& to) {
        const float inSource = glm::length((to.uv - from.uv) * sourceSize);
        const float onScreen = glm::length(toPixels.applyToVector(to.position - from.position));
        // A side along which the uv stands still would divide by zero; it counts as 0, so the
        // other side decides.
        return inSource > 0 ? onScreen / inSource : 0;
    };
    return std::max(along(quad[0], quad[1]), along(quad[1], quad[2]));
}

} // namespace

void MeshPainter::paint(const Mesh& mesh, const Placement& placement, const Stencil& stencil) {
    for (std::size_t index = 0; index < mesh.paints.size(); ++index) {
        const auto quad = mesh.quad(index);
        const Paint& paint = mesh.paints[index];
        polygon_.assign(quad, paint.outerEdges, placement.toPixels);
        for (const HalfPlane& side : stencil.sides) {
            polygon_.clip(side);
        }
        // Written so that a position which is not a number is left out too.
        if (!(std::abs(polygon_.signedArea()) >= kSmallestArea)) {
            continue;
        }
        // Looked up only for what is left after clipping, so hidden quads ask for no texture.
        const Region region = regionFor(quad, paint, placement.toPixels);
        if (region.texture != 0) {
            addPolygon(region, placement, stencil, isOpaque(paint, placement, stencil));
        }
    }
}

void MeshPainter::keep(const Mesh& mesh, const Transform& toPixels) {
    for (std::size_t index = 0; index < mesh.paints.size(); ++index) {
        const Paint& paint = mesh.paints[index];
        if (paint.glyph.font) {
            // The same resolution that `regionFor` asks for, so that the glyph kept is the one
            // drawn.
            textures_.keep(paint.glyph, resolutionOf(mesh.quad(index), paint, toPixels));
        } else {
            textures_.keep(paint.sprite);
        }
    }
}

void MeshPainter::paint(const Quad& quad, const Region& region, const Placement& placement) {
    polygon_.assign(quad, kAllEdges, placement.toPixels);
    addPolygon(region, placement, {});
}

float resolutionOf(std::span<const Vertex, kQuadVertices> quad, const Paint& paint,
                   const Transform& toPixels) {
    if (paint.glyph.font) {
        return scaleOnScreen(quad, paint.glyph.box().size(), toPixels);
    }
    // With 0.5 local units to a sprite pixel and a `yAxis` 4 pixels long, the result is 2, however
    // much of the sprite this quad shows.
    return paint.spriteScale > 0 ? paint.spriteScale * glm::length(toPixels.yAxis)
                                 : scaleOnScreen(quad, paint.sprite.size(), toPixels);
}

float resolutionOfMask(const Rect& rect, const Sprite& mask, const Transform& toPixels) {
    // A 100 by 50 rectangle at scale 2 under a 50 by 50 mask gives 4 and 2; the larger wins, so
    // neither side lacks detail.
    const Vec2 onScreen =
        Vec2(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)) * rect.size() / mask.size();
    return std::max(onScreen.x, onScreen.y);
}

Region MeshPainter::regionFor(std::span<const Vertex, kQuadVertices> quad, const Paint& paint,
                              const Transform& toPixels) {
    if (paint.glyph.font) {
        return textures_.find(paint.glyph, resolutionOf(quad, paint, toPixels));
    }
    if (!paint.sprite) {
        return textures_.white();
    }
    return textures_.find(paint.sprite, resolutionOf(quad, paint, toPixels));
}

// Judges only the source of the pixels; `addPolygon` still checks the alpha of the corners.
bool MeshPainter::isOpaque(const Paint& paint, const Placement& placement,
                           const Stencil& stencil) const {
    // A picture's padding repeats its edge, so its filtered pixels are as opaque as its own.
    return opaqueFill_ && !paint.glyph.font && !placement.material && stencil.mask.texture == 0 &&
           (!paint.sprite || textures_.isOpaque(paint.sprite));
}

void MeshPainter::addPolygon(const Region& region, const Placement& placement,
                             const Stencil& stencil, bool opaque) {
    const auto corners = polygon_.corners();
    corners_.clear();
    for (const auto& [vertex, outerEdge] : corners) {
        corners_.push_back({vertex.position, region.at(vertex.uv),
                            stencil.toMask.apply(vertex.position),
                            placement.toPlace.apply(vertex.position), vertex.uv1,
                            premultipliedBytes(vertex.color, placement.alpha)});
    }
    // One corner below 255 makes the whole polygon blend, since alpha runs smoothly between
    // corners.
    const bool solid = opaque && std::ranges::all_of(corners_, [](const BatchVertex& corner) {
                           return corner.color[3] == 255;
                       });
    batch_.select(region, stencil.mask, placement.material, solid);
    batch_.add(corners_);

    // The fringes fade out, so they always blend.
    batch_.select(region, stencil.mask, placement.material);
    // A mirroring transform turns the winding round, so it is measured for each polygon.
    const bool clockwise = polygon_.signedArea() < 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (corners[i].outerEdge) {
            // The remainder closes the outline: of four corners, the last joins the first.
            addFringe(corners_[i], corners_[(i + 1) % corners.size()], clockwise);
        }
    }
}

/// Smooths a slanting edge with a strip, one pixel wide, that fades out.
void MeshPainter::addFringe(const BatchVertex& from, const BatchVertex& to, bool clockwise) {
    const Vec2 edge = to.position - from.position;
    // This also stops edges of no length, which could not be normalized below.
    if (std::abs(edge.x) < kUpright || std::abs(edge.y) < kUpright) {
        return;
    }
    // Anticlockwise, the inside lies to the left, so outwards is to the right: an edge of (3, 4)
    // gives (0.8, -0.6).
    const Vec2 outwards = glm::normalize(clockwise ? Vec2(-edge.y, edge.x) : Vec2(edge.y, -edge.x));
    const auto faded = [outwards](BatchVertex vertex) {
        vertex.position += outwards;
        // Only position and colour change: the texture place stays that of the edge, so the strip
        // never reads beyond the region.
        vertex.color = {};
        return vertex;
    };
    batch_.add(std::array{from, to, faded(to), faded(from)});
}

} // namespace vialmix
