/*
 * Builds quads, measures bounds and keeps the two lists of a mesh in step, four vertices to each
 * paint.
 */
#include "engine/render/Mesh.h"

#include <utility>

namespace vialmix {

Quad makeQuad(const Rect& area, Color color, const Rect& uv) {
    return {{{{area.min.x, area.max.y}, color, {uv.min.x, uv.max.y}},
             {area.max, color, uv.max},
             {{area.max.x, area.min.y}, color, {uv.max.x, uv.min.y}},
             {area.min, color, uv.min}}};
}

Rect boundsOf(std::span<const Vertex> vertices) {
    // Starts from a real vertex rather than from zero, which would stretch the bounds to the
    // origin.
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds = bounds.including(vertex.position);
    }
    return bounds;
}

void Mesh::add(const Quad& quad, Paint paint) {
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    paints.push_back(std::move(paint));
}

void Mesh::clear() {
    vertices.clear();
    paints.clear();
}

} // namespace vialmix
