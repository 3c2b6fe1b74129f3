#pragma once

#include "engine/widgets/MeshEffect.h"

namespace vialmix {

/// Replaces a graphic's colour with a vertical gradient: over each glyph of a text, and over the
/// whole of any other graphic. A shape without height keeps its colour.
class UIColorGradient : public MeshEffect {
public:
    Color topColor = Color::hex(0xFFEB04);
    Color bottomColor = Color::hex(0xFF0000);

    UIColorGradient() = default;
    UIColorGradient(Color top, Color bottom) : topColor(top), bottomColor(bottom) {}

    void ModifyMesh(Mesh& mesh) override;

protected:
    void onEnable() override;

private:
    void paint(std::span<Vertex> shape) const;

    bool isText = false;
};

} // namespace vialmix
