/*
 * Lifts each vertex by the curve's value at its share of the width: 50 units into a width of 200
 * reads the curve at 0.25.
 */
#include "ui/effects/Curved.h"

#include "engine/scene/Node.h"

namespace vialmix {

void Curved::ModifyMesh(Mesh& mesh) {
    const Rect rect = node().rect();
    if (rect.width() == 0) {
        return;
    }
    for (Vertex& vertex : mesh.vertices) {
        const float across = (vertex.position.x - rect.min.x) / rect.width();
        vertex.position.y += curveForText.evaluate(across) * curveMultiplier;
    }
}

} // namespace vialmix
