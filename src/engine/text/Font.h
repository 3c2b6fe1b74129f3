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
    /// Adds the glyph's outline to the path, in pixels at `kShapingSize`, y down, from the pen
    /// position. Read from the face each time: Cairo would keep every outline that it is asked for,
    /// some 2 kB for each glyph of Chinese, for as long as the face lives.
    void addOutline(std::uint32_t glyph, cairo_t* cairo) const;

private:
    PangoFont* font_;
    mutable std::unordered_map<std::uint32_t, Rect> inks_;
};

} // namespace vialmix
