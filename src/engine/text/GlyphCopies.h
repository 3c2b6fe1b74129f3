#pragma once

#include "engine/render/Mesh.h"

namespace vialmix {

/// The look of an outline or a shadow.
struct GlyphCopyStyle {
    /// Its alpha is multiplied by that of each glyph.
    Color color;
    /// Ems by which the glyphs grow on every side.
    float thickening = 0;
    Vec2 offset{0, 0};
};

/// Adds a copy of each quad of `glyphs`, which an effect may have bent, to `mesh`.
void addGlyphCopies(Mesh& mesh, const Mesh& glyphs, const GlyphCopyStyle& style);

} // namespace vialmix
