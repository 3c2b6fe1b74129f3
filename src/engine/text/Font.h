#pragma once

#include <cstdint>
#include <unordered_map>

#include <pango/pangocairo.h>

#include "engine/math/Geometry.h"

namespace vialmix {

/// Pango works at this one size, in its own pixels, and what it measures is scaled. Every further
/// size would cost another search through the installed fonts.
inline constexpr int kShapingSize = 64;
inline constexpr float kPangoUnitsPerEm = kShapingSize * PANGO_SCALE;

/// A face that Pango chose for some run of text.
class Font {
public:
    /// The one object for that face.
    static const Font& of(PangoFont* font);

    explicit Font(PangoFont* font);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Ems from the pen position, y up.
    const Rect& ink(std::uint32_t glyph) const;
    /// At `kShapingSize`.
    cairo_scaled_font_t* scaledFont() const;

private:
    PangoFont* font_;
    mutable std::unordered_map<std::uint32_t, Rect> inks_;
};

} // namespace vialmix
