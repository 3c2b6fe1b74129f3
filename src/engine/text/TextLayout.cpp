/*
 * Turns a text request into glyphs placed in ems by way of Pango. On a miss in the cache of
 * layOutText, build repairs the text and strips its tags, has Pango shape and break it, copies the
 * runs of each line into glyph boxes and stacks the lines from the top down. One Pango context
 * serves all requests, so shape sets its language anew each time. Byte offsets tie glyphs to
 * colours, so the string given to Pango must be the stripped one.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <map>

#include "engine/text/Font.h"
#include "engine/text/FontChoice.h"
#include "engine/text/Markup.h"

namespace vialmix {
namespace {

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

// The fonts' own line heights differ by a factor of two between scripts. These put the middle of a
// capital letter in the middle of the line; only taller ink makes a line grow.
constexpr float kAscent = 0.965f;
constexpr float kDescent = 0.235f;
constexpr float kLineGap = 0.08f;
/// Tails may hang this far below the last line before the text counts as taller.
constexpr float kOverhang = 0.08f;
constexpr std::size_t kRememberedLayouts = 1024;

Owned<PangoContext> makeContext() {
    Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                g_object_unref);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would fit shapes and advances to one pixel size, but a layout in ems has to hold at
    // every size.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

PangoContext* context() {
    static const Owned<PangoContext> shared = makeContext();
    return shared.get();
}

ColoredText readText(const TextRequest& request) {
    // The repair comes before the markup is read, so colour offsets already count any replacement
    // characters.
    const std::unique_ptr<char, decltype(&g_free)> valid(
        g_utf8_make_valid(request.text.data(), static_cast<gssize>(request.text.size())), g_free);
    return request.markup ? parseMarkup(valid.get()) : ColoredText{valid.get()};
}

/// Korean is written with blanks, but by default a line may end after any of its syllables.
void keepWordsWhole(PangoAttrList* attributes, const std::string& text) {
    // Each stretch between blanks or line feeds gets its own no-break range, end excluded, which
    // leaves the blanks as places to break. At three bytes a syllable, two syllables, a blank and
    // one more give 0 to 6 and 7 to 10.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        PangoAttribute* attribute = pango_attr_allow_breaks_new(FALSE);
        attribute->start_index = static_cast<guint>(start);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, attribute);
        start = end + 1;
    }
}

Owned<PangoLayout> shape(const std::string& text, const TextRequest& request) {
    pango_context_set_language(context(), pango_language_from_string(request.language.c_str()));
    Owned<PangoLayout> layout(pango_layout_new(context()), g_object_unref);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, kMainFontFamily);
    pango_font_description_set_weight(font, static_cast<PangoWeight>(request.weight));
    // One em becomes kPangoUnitsPerEm Pango units, so dividing Pango's lengths by that number
    // gives ems.
    pango_font_description_set_absolute_size(font, kPangoUnitsPerEm);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    PangoAttrList* attributes = chooseFonts(text, request.language);
    if (request.language.starts_with("ko")) {
        keepWordsWhole(attributes, text);
    }
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);

    // Without a width Pango breaks only at line feeds. With one it breaks between words by
    // default, so a word that is too long makes its line wider than asked, which balanced in
    // TextFit.cpp checks for.
    if (request.wrapWidth > 0) {
        constexpr float kWidestLine = 1000;
        const float width = std::min(request.wrapWidth, kWidestLine) * kPangoUnitsPerEm;
        pango_layout_set_width(layout.get(), static_cast<int>(width));
    }
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

// line.width doubles as the pen: it grows by every advance, also for glyphs that are not stored,
// so blanks keep their room. Pango's y runs down and the boxes' y runs up, hence the minus.
void appendRun(TextLayout::Line& line, const PangoGlyphItem& run, const ColoredText& source) {
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[i];
        const Vec2 offset = Vec2(info.geometry.x_offset, -info.geometry.y_offset);
        const Vec2 pen = Vec2(line.width, 0) + offset / kPangoUnitsPerEm;
        line.width += static_cast<float>(info.geometry.width) / kPangoUnitsPerEm;
        if (info.glyph == PANGO_GLYPH_EMPTY || !run.item->analysis.font) {
            continue;
        }
        // Glyph 0 of every font is its box for a missing character.
        const bool missing = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
        const Glyph glyph{&Font::of(run.item->analysis.font), missing ? 0 : info.glyph};
        if (const Rect box = glyph.box(); box.width() > 0) {
            // log_clusters counts bytes from the start of the run's item, so the item's offset is
            // added. Pango is not told the colours, so a ligature across a tag takes the colour of
            // its first byte.
            line.glyphs.push_back({glyph,
                                   {box.min + pen, box.max + pen},
                                   source.colorAt(run.item->offset + run.glyphs->log_clusters[i])});
        }
    }
}

// Ink reaching 1.1 em above the baseline counts as 1.1 - 0.08 = 1.02, which beats 0.965 and moves
// the baseline down. The gap goes between lines and not below the last.
void stackLines(TextLayout& layout) {
    float top = 0;
    for (TextLayout::Line& line : layout.lines) {
        float ascent = kAscent;
        float descent = kDescent;
        for (const TextLayout::PlacedGlyph& placed : line.glyphs) {
            ascent = std::max(ascent, placed.box.max.y - kOverhang);
            descent = std::max(descent, -placed.box.min.y - kOverhang);
        }
        line.baseline = top + ascent;
        layout.size = {std::max(layout.size.x, line.width), line.baseline + descent};
        top = layout.size.y + kLineGap;
    }
}

TextLayout build(const TextRequest& request) {
    const ColoredText source = readText(request);
    const Owned<PangoLayout> shaped = shape(source.text, request);
    TextLayout layout;
    for (GSList* lines = pango_layout_get_lines_readonly(shaped.get()); lines;
         lines = lines->next) {
        const auto* shapedLine = static_cast<const PangoLayoutLine*>(lines->data);
        TextLayout::Line& line = layout.lines.emplace_back();
        line.text = source.text.substr(static_cast<std::size_t>(shapedLine->start_index),
                                       static_cast<std::size_t>(shapedLine->length));
        line.startsParagraph = shapedLine->is_paragraph_start != 0;
        for (GSList* runs = shapedLine->runs; runs; runs = runs->next) {
            appendRun(line, *static_cast<PangoGlyphItem*>(runs->data), source);
        }
    }
    stackLines(layout);
    layout.rightToLeft = pango_layout_get_direction(shaped.get(), 0) == PANGO_DIRECTION_RTL;
    layout.missingGlyphs = pango_layout_get_unknown_glyphs_count(shaped.get());
    return layout;
}

} // namespace

std::shared_ptr<const TextLayout> layOutText(const TextRequest& request) {
    // A layout follows from its request alone, so these may outlive a launch.
    static std::map<TextRequest, std::shared_ptr<const TextLayout>> remembered;
    if (const auto found = remembered.find(request); found != remembered.end()) {
        return found->second;
    }
    // A full cache is emptied as a whole; layouts still in use live on through their callers'
    // shared pointers.
    if (remembered.size() >= kRememberedLayouts) {
        remembered.clear();
    }
    // The right side runs first, so the entry appears only once the layout is built.
    return remembered[request] = std::make_shared<const TextLayout>(build(request));
}

void prepareFonts() {
    context();
}

} // namespace vialmix
