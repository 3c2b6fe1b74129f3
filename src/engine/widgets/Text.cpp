/*
 * Lays out a label, shrinks or wraps it to its rectangle, and builds its glyph quads with shadow
 * and outline. The layout is computed on demand by fitted() and kept until the text, a layout
 * setting, the rectangle or the global language changes. Layout measures are in ems, so they are
 * multiplied by a font size to give canvas units. Measuring, placing and drawing all read the same
 * kept layout, so they agree with each other.
 */
#include "engine/widgets/Text.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Engine.h"
#include "engine/text/GlyphCopies.h"
#include "engine/text/LoneWords.h"
#include "engine/widgets/Mirroring.h"
#include "platform/PerLaunch.h"

namespace vialmix {
namespace {

std::string& currentLanguage() {
    static PerLaunch<std::string> language("en");
    return *language;
}

/// The share of the spare room that lies before the text; both enumerations run start, middle, end.
template <class Align>
float shareBefore(Align align) {
    // The values 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

} // namespace

void setTextLanguage(const std::string& tag) {
    // Read before the language is exchanged, so that the tree is mirrored only when the reading
    // direction really differs.
    const bool rightToLeft = readsRightToLeft();
    if (std::exchange(currentLanguage(), tag) != tag) {
        for (Text* text : engine().root().getAllInChildren<Text>()) {
            text->forgetLayout();
        }
    }
    if (readsRightToLeft() != rightToLeft) {
        followReadingDirection(engine().root());
    }
}

const std::string& textLanguage() {
    return currentLanguage();
}

Text& Text::setAlign(HAlign horizontal, VAlign vertical) {
    change(horizontal_, horizontal);
    return with(vertical_, vertical);
}

float Text::preferredWidth() const {
    return layOutText(request())->size.x * fontSize_;
}

Rect Text::shownBounds() const {
    const Rect rect = node().rect();
    const Vec2 size = fitted().layout->size * shownFontSize();
    // The y axis points up, so the text hangs from max.y: 40 units of text in a height of 100, set
    // to Middle, start 30 below the upper edge.
    const float top = rect.max.y - (rect.height() - size.y) * shareBefore(vertical_);
    const float left = leftOfLine(size.x);
    return {{left, top - size.y}, {left + size.x, top}};
}

bool Text::fits() const {
    constexpr float kRoundingError = 0.5f;
    const Vec2 excess = shownBounds().size() - limits();
    // A label set smaller than the readable size on purpose only has to keep its own size: one set
    // to 18 passes when shown at 18.
    return text().empty() || (std::max(excess.x, excess.y) <= kRoundingError &&
                              shownFontSize() >= std::min(fontSize_, kSmallestReadableSize) &&
                              !hasLoneWordLine(*fitted().layout));
}

void Text::forgetLayout() {
    fitted_.reset();
    markDirty();
}

TextRequest Text::request() const {
    TextRequest request = request_;
    if (request.language.empty()) {
        request.language = textLanguage();
    }
    return request;
}

Vec2 Text::limits() const {
    const auto limit = [](float length) {
        // A side without length becomes a huge limit, which neither shrinks nor wraps the text.
        return length > 0 ? length : std::numeric_limits<float>::max();
    };
    return {limit(node().rect().width()), limit(node().rect().height())};
}

// Fills the cache on first use, even from const methods. Whatever changes an input of the layout
// has to reset fitted_, or the old one stays in use.
const FittedText& Text::fitted() const {
    if (fitted_) {
        return *fitted_;
    }
    if (shrink_) {
        return fitted_.emplace(shrinkToFit(request(), fontSize_, limits(), wrap_));
    }
    return fitted_.emplace(wrap_ ? wrapToWidth(request(), fontSize_, limits().x)
                                 : FittedText{layOutText(request()), fontSize_});
}

float Text::leftOfLine(float width) const {
    // A paragraph that reads from the right starts its lines there, and a label in a mirrored
    // place keeps to its own side of it.
    const TextLayout& layout = *fitted().layout;
    const Mirroring* mirroring = node().get<Mirroring>();
    HAlign align = horizontal_;
    // Mirroring swaps left and right and takes precedence over the paragraph rule; a centred label
    // stays as it is in both cases.
    if (mirroring && mirroring->mirrored()) {
        align = align == HAlign::Left    ? HAlign::Right
                : align == HAlign::Right ? HAlign::Left
                                         : align;
    } else if (layout.rightToLeft && layout.lines.size() > 1 && align == HAlign::Left) {
        align = HAlign::Right;
    }
    const Rect rect = node().rect();
    return rect.min.x + (rect.width() - width) * shareBefore(align);
}

void Text::buildMesh(Mesh& mesh) {
    if (text().empty()) {
        return;
    }
    const float size = shownFontSize();
    const float top = shownBounds().max.y;
    for (const TextLayout::Line& line : fitted().layout->lines) {
        // Each line is placed by its own width, so lines of different length each follow the
        // alignment.
        const Vec2 pen(leftOfLine(line.width * size), top - line.baseline * size);
        for (const auto& [glyph, box, tagged] : line.glyphs) {
            // A colour from markup replaces the label's colour but still fades with the label.
            const Color tint = tagged ? tagged->withAlpha(tagged->a * alpha()) : color();
            mesh.add(makeQuad({pen + box.min * size, pen + box.max * size}, tint),
                     {.glyph = glyph, .outerEdges = 0});
        }
    }
}

void Text::finishMesh(Mesh& mesh) {
    const bool hasShadow = shadow_.color.a > 0;
    // The test of fontSize_ also guards the divisions below.
    if (mesh.vertices.empty() || fontSize_ <= 0 || (!hasShadow && outline_.width <= 0)) {
        return;
    }
    // The glyphs are taken out so that shadow and outline can go in first and lie beneath them.
    const Mesh glyphs = std::exchange(mesh, {});
    const float outlineEms = outline_.width / fontSize_;
    if (hasShadow) {
        // Scales with the shrinking: an offset of 6 on a label set to 48 and shown at 24 becomes
        // 3.
        const Vec2 offset = shadow_.offset * shownFontSize() / fontSize_;
        addGlyphCopies(mesh, glyphs, {shadow_.color, outlineEms, offset});
    }
    if (outline_.width > 0) {
        addGlyphCopies(mesh, glyphs, {outline_.color, outlineEms});
    }
    mesh.vertices.insert(mesh.vertices.end(), glyphs.vertices.begin(), glyphs.vertices.end());
    mesh.paints.insert(mesh.paints.end(), glyphs.paints.begin(), glyphs.paints.end());
}

} // namespace vialmix
