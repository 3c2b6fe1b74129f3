/*
 * Setting the share rebuilds the mesh, and the vertices past it turn transparent; 0.5 of 5 glyphs
 * shows 2, rounded down.
 */
#include "ui/effects/ShowText.h"

#include <algorithm>

namespace vialmix {

void ShowText::SetP(float share) {
    p = std::clamp(share, 0.0f, 1.0f);
    rebuildMesh();
}

void ShowText::ModifyMesh(Mesh& mesh) {
    const auto shown = static_cast<std::size_t>(p * static_cast<float>(mesh.quadCount()));
    for (Vertex& vertex : std::span(mesh.vertices).subspan(shown * kQuadVertices)) {
        vertex.color = kBlack.withAlpha(0);
    }
}

} // namespace vialmix
