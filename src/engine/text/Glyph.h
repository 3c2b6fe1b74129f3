#pragma once

#include <cstdint>

#include "engine/math/Geometry.h"

namespace vialmix {

class Bitmap;
class Font;

/// One shape of a font. Fonts live as long as the process.
struct Glyph {
    const Font* font = nullptr;
    std::uint32_t index = 0;
    /// Ems by which the shape is thickened on every side, to serve as an outline.
    float outline = 0;

    bool operator==(const Glyph&) const = default;

    /// The ink and a margin for its smoothed edge, in ems from the pen position. Empty for a blank.
    Rect box() const;
    /// The shape in white, stretched so that `box()` fills the bitmap exactly.
    Bitmap rasterise(float pixelsPerEm) const;
};

} // namespace vialmix
