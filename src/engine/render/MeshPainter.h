#pragma once

#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/Polygon.h"
#include "engine/render/TextureCache.h"

namespace vialmix {

/// What limits the pixels that a mesh may touch.
struct Stencil {
    /// In pixels.
    std::vector<HalfPlane> sides;
    /// The picture whose alpha lets the mesh through, if any.
    Region mask;
    /// From pixels to the mask's texture coordinates.
    Transform toMask;
};

/// How one mesh is put on screen.
struct Placement {
    Transform toPixels;
    float alpha = 1;
    const Material* material = nullptr;
    /// From pixels to the `place` of the material.
    Transform toPlace;
};

/// For a glyph, screen pixels to its em; for a picture, screen pixels for each of its pixels.
float resolutionOf(std::span<const Vertex, kQuadVertices> quad, const Paint& paint,
                   const Transform& toPixels);

/// Screen pixels for each pixel of a mask that fills `rect`, along whichever side shows it larger.
float resolutionOfMask(const Rect& rect, const Sprite& mask, const Transform& toPixels);

/// Turns meshes into clipped, textured polygons of a batch.
class MeshPainter {
public:
    MeshPainter(TextureCache& textures, Batch& batch) : textures_(textures), batch_(batch) {}

    void paint(const Mesh& mesh, const Placement& placement, const Stencil& stencil);
    /// Has the pictures and glyphs of a mesh that is shown, but not painted in this frame, stay
    /// as if they were drawn.
    void keep(const Mesh& mesh, const Transform& toPixels);
    /// One unclipped quad, filled from a region that the caller keeps until the batch is flushed.
    void paint(const Quad& quad, const Region& region, const Placement& placement);

    /// Whether opaque polygons are drawn without blending, as they are unless pixels are compared
    /// with a frame that blends everything.
    void setOpaqueFill(bool on) { opaqueFill_ = on; }

private:
    Region regionFor(std::span<const Vertex, kQuadVertices> quad, const Paint& paint,
                     const Transform& toPixels);
    /// Whether the pixels of the paint let nothing through, before its colour is applied.
    bool isOpaque(const Paint& paint, const Placement& placement, const Stencil& stencil) const;
    void addPolygon(const Region& region, const Placement& placement, const Stencil& stencil,
                    bool opaque = false);
    void addFringe(const BatchVertex& from, const BatchVertex& to, bool clockwise);

    TextureCache& textures_;
    Batch& batch_;
    Polygon polygon_;
    std::vector<BatchVertex> corners_;
    bool opaqueFill_ = true;
};

} // namespace vialmix
