/*
 * Draws a glyph's outline with Cairo into a coverage-only surface and copies that to all four
 * channels of a bitmap. `box` sets both the bitmap's size and the part of the plane drawn into it.
 */
#include "engine/text/Glyph.h"

#include <cmath>

#include "engine/text/Font.h"
#include "platform/Bitmap.h"

namespace vialmix {
namespace {

constexpr float kMarginEms = 0.05f;

/// The outline is taken at the shaping size and scaled to the bitmap.
void fillShape(cairo_surface_t* surface, const Glyph& glyph, PixelSize size) {
    cairo_t* cairo = cairo_create(surface);
    const Rect box = glyph.box();
    cairo_scale(cairo, size.width / (box.width() * kShapingSize),
                size.height / (box.height() * kShapingSize));
    // Brings the top left of the box to the origin; the box has y up and the path y down, so its
    // top lies at `-box.max.y`.
    cairo_translate(cairo, -box.min.x * kShapingSize, box.max.y * kShapingSize);
    glyph.font->addOutline(glyph.index, cairo);
    cairo_fill_preserve(cairo);
    if (glyph.outline > 0) {
        // A stroke lies half inside the shape, so it is twice as wide as the growth: 0.05 ems give
        // a width of 6.4 pixels, 3.2 of them outside.
        cairo_set_line_width(cairo, 2 * glyph.outline * kShapingSize);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
}

} // namespace

Rect Glyph::box() const {
    const Rect& ink = font->ink(index);
    // A blank gets no margin, or a space would have a box to draw.
    if (ink.width() <= 0 || ink.height() <= 0) {
        return {};
    }
    const float margin = kMarginEms + outline;
    return {ink.min - margin, ink.max + margin};
}

Bitmap Glyph::rasterise(float pixelsPerEm) const {
    const Vec2 exact = box().size() * pixelsPerEm;
    // A width of 20.3 pixels becomes 21, and `fillShape` stretches the shape to match.
    const PixelSize size{static_cast<int>(std::ceil(exact.x)),
                         static_cast<int>(std::ceil(exact.y))};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, size.width, size.height);
    fillShape(surface, *this, size);

    Bitmap bitmap(size);
    const unsigned char* coverage = cairo_image_surface_get_data(surface);
    for (int y = 0; coverage && y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            bitmap.row(y)[x] = {coverage[x], coverage[x], coverage[x], coverage[x]};
        }
        // Cairo may pad its rows, so the step is the stride and not the width.
        coverage += cairo_image_surface_get_stride(surface);
    }
    cairo_surface_destroy(surface);
    return bitmap;
}

} // namespace vialmix
