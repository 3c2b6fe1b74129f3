/*
 * Colours each vertex by its height between the lowest and highest vertex of its shape. A text is
 * painted quad by quad, any other graphic in one go.
 */
#include "ui/effects/UIColorGradient.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace vialmix {
namespace {

/// Blends in whole steps of an 8-bit channel, rounding down.
float blend(float bottom, float top, float t) {
    constexpr float kSteps = 255;
    // From 0 to 1 at t = 0.5 this gives 127.5, cut to 127 / 255.
    return std::trunc(std::lerp(std::round(bottom * kSteps), std::round(top * kSteps), t)) / kSteps;
}

} // namespace

void UIColorGradient::onEnable() {
    MeshEffect::onEnable();
    // Looked up once per enabling, so a Text attached later counts only from the next one.
    isText = node().get<Text>() != nullptr;
}

void UIColorGradient::ModifyMesh(Mesh& mesh) {
    if (!isText) {
        paint(mesh.vertices);
        return;
    }
    for (std::size_t glyph = 0; glyph < mesh.quadCount(); ++glyph) {
        paint(mesh.quad(glyph));
    }
}

void UIColorGradient::paint(std::span<Vertex> shape) const {
    const Rect bounds = boundsOf(shape);
    if (bounds.height() <= 0) {
        return;
    }
    for (Vertex& vertex : shape) {
        const float t = (vertex.position.y - bounds.min.y) / bounds.height();
        vertex.color = {blend(bottomColor.r, topColor.r, t), blend(bottomColor.g, topColor.g, t),
                        blend(bottomColor.b, topColor.b, t), blend(bottomColor.a, topColor.a, t)};
    }
}

} // namespace vialmix
