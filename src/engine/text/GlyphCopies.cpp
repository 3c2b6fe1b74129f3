/*
 * Copies glyph quads in one colour, grown and shifted, to lie as an outline or a shadow.
 */
#include "engine/text/GlyphCopies.h"

#include <algorithm>
#include <cmath>

namespace vialmix {

void addGlyphCopies(Mesh& mesh, const Mesh& glyphs, const GlyphCopyStyle& style) {
    // Rounding lets labels of different sizes share their outlines in the atlas.
    constexpr float kStepsPerEm = 64;
    // Rounds up: 0.05 ems are 3.2 steps, which become 4, or 0.0625.
    const float thickening =
        std::ceil(std::max(style.thickening, 0.0f) * kStepsPerEm) / kStepsPerEm;
    for (std::size_t index = 0; index < glyphs.quadCount(); ++index) {
        const auto original = glyphs.quad(index);
        Paint paint = glyphs.paints[index];
        // The growth as a share of the box, read before the new outline widens that box. Growing
        // by 0.0625 ems on a box 0.5 ems wide gives 0.125, so a quad 40 wide gains 5 on each side.
        const Vec2 growth = thickening / paint.glyph.box().size();
        // Taken from the quad's own edges, so a turned glyph grows along its own axes.
        const Vec2 right = (original[1].position - original[0].position) * growth.x;
        const Vec2 up = (original[0].position - original[3].position) * growth.y;
        const std::array outwards{up - right, up + right, right - up, -right - up};

        Quad copy;
        for (std::size_t corner = 0; corner < kQuadVertices; ++corner) {
            copy[corner] = original[corner];
            copy[corner].position += outwards[corner] + style.offset;
            copy[corner].color = style.color.withAlpha(style.color.a * original[corner].color.a);
        }
        paint.glyph.outline = thickening;
        mesh.add(copy, std::move(paint));
    }
}

} // namespace vialmix
