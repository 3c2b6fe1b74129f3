#include "engine/text/Font.h"

namespace vialmix {

const Font& Font::of(PangoFont* font) {
    static std::unordered_map<PangoFont*, Font> fonts;
    return fonts.try_emplace(font, font).first->second;
}

Font::Font(PangoFont* font) : font_(g_object_ref(font)) {}

Font::~Font() {
    g_object_unref(font_);
}

const Rect& Font::ink(std::uint32_t glyph) const {
    const auto [entry, isNew] = inks_.try_emplace(glyph);
    // HarfBuzz reads the extents straight from the face, where Cairo would load the outline.
    hb_glyph_extents_t extents;
    if (isNew && hb_font_get_glyph_extents(pango_font_get_hb_font(font_), glyph, &extents)) {
        const Vec2 topLeft = Vec2(extents.x_bearing, extents.y_bearing) / kPangoUnitsPerEm;
        const Vec2 bottomRight = topLeft + Vec2(extents.width, extents.height) / kPangoUnitsPerEm;
        entry->second = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    }
    return entry->second;
}

cairo_scaled_font_t* Font::scaledFont() const {
    return pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font_));
}

} // namespace vialmix
