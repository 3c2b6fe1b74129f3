/*
 * Wraps a Pango face and reads glyph boxes and outlines from it through HarfBuzz. `of` keeps one
 * wrapper for each `PangoFont` pointer, and the wrapper remembers the ink boxes that it has
 * measured. Outlines are not kept: a shared table of callbacks passes each drawing step straight
 * on to a Cairo path.
 */
#include "engine/text/Font.h"

namespace vialmix {

const Font& Font::of(PangoFont* font) {
    static std::unordered_map<PangoFont*, Font> fonts;
    // The wrapper is built in place, since it can be neither copied nor moved, and its address
    // stays the same when the map grows. Its reference keeps the face alive, so the pointer used
    // as key cannot come to mean another face.
    return fonts.try_emplace(font, font).first->second;
}

Font::Font(PangoFont* font) : font_(g_object_ref(font)) {}

Font::~Font() {
    g_object_unref(font_);
}

const Rect& Font::ink(std::uint32_t glyph) const {
    // The entry is made before the extents are known, so a glyph without extents keeps its default
    // box and is not asked for again.
    const auto [entry, isNew] = inks_.try_emplace(glyph);
    // HarfBuzz reads the extents straight from the face, where Cairo would load the outline.
    hb_glyph_extents_t extents;
    if (isNew && hb_font_get_glyph_extents(pango_font_get_hb_font(font_), glyph, &extents)) {
        const Vec2 topLeft = Vec2(extents.x_bearing, extents.y_bearing) / kPangoUnitsPerEm;
        const Vec2 bottomRight = topLeft + Vec2(extents.width, extents.height) / kPangoUnitsPerEm;
        // HarfBuzz gives a negative height with y up, so the bearing is the top. With 65536 units
        // to the em, a y bearing of 49152 and a height of -65536 give a top of 0.75 and a bottom
        // of -0.25.
        entry->second = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    }
    return entry->second;
}

namespace {

/// HarfBuzz gives the outline in Pango's units, y up.
double toPixels(float units) {
    return static_cast<double>(units) / PANGO_SCALE;
}

void moveTo(hb_draw_funcs_t*, void* cairo, hb_draw_state_t*, float x, float y, void*) {
    // Cairo's y points down, hence the minus here and in the other callbacks.
    cairo_move_to(static_cast<cairo_t*>(cairo), toPixels(x), -toPixels(y));
}

void lineTo(hb_draw_funcs_t*, void* cairo, hb_draw_state_t*, float x, float y, void*) {
    cairo_line_to(static_cast<cairo_t*>(cairo), toPixels(x), -toPixels(y));
}

void cubicTo(hb_draw_funcs_t*, void* cairo, hb_draw_state_t*, float x1, float y1, float x2,
             float y2, float x, float y, void*) {
    cairo_curve_to(static_cast<cairo_t*>(cairo), toPixels(x1), -toPixels(y1), toPixels(x2),
                   -toPixels(y2), toPixels(x), -toPixels(y));
}

/// Cairo has only cubic curves; a quadratic one is the cubic whose controls lie two thirds of the
/// way to its one control.
void quadraticTo(hb_draw_funcs_t* funcs, void* cairo, hb_draw_state_t* state, float controlX,
                 float controlY, float x, float y, void* data) {
    // From 0 with the control at 30 this gives 20. The second control is measured back from the
    // end point, not from the first.
    const auto third = [](float from, float control) { return from + (control - from) * 2 / 3; };
    cubicTo(funcs, cairo, state, third(state->current_x, controlX),
            third(state->current_y, controlY), third(x, controlX), third(y, controlY), x, y, data);
}

void closePath(hb_draw_funcs_t*, void* cairo, hb_draw_state_t*, void*) {
    cairo_close_path(static_cast<cairo_t*>(cairo));
}

hb_draw_funcs_t* makeDrawing() {
    hb_draw_funcs_t* funcs = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(funcs, moveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(funcs, lineTo, nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(funcs, quadraticTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(funcs, cubicTo, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(funcs, closePath, nullptr, nullptr);
    hb_draw_funcs_make_immutable(funcs);
    return funcs;
}

} // namespace

void Font::addOutline(std::uint32_t glyph, cairo_t* cairo) const {
    static hb_draw_funcs_t* const drawing = makeDrawing();
    // Only extends the current path; filling or stroking it is left to the caller.
    hb_font_get_glyph_shape(pango_font_get_hb_font(font_), glyph, drawing, cairo);
}

} // namespace vialmix
