#pragma once

#include <optional>
#include <string>

#include "engine/text/TextFit.h"
#include "engine/widgets/Graphic.h"

namespace vialmix {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

/// A label. By default it is white, bold, centred, breaks only at line feeds, and shrinks rather
/// than leave its rectangle. A side of the rectangle that has no length sets no limit.
///
/// Mesh effects see one quad for each glyph, line by line from left to right.
class Text : public GraphicOf<Text> {
public:
    /// The font size below which a shrunken label no longer counts as fitting.
    static constexpr float kSmallestReadableSize = 22;

    Text() = default;
    explicit Text(std::string text) { request_.text = std::move(text); }

    const std::string& text() const { return request_.text; }
    Text& setText(std::string text) { return reshape(request_.text, std::move(text)); }

    /// Canvas units to the em. A line is 1.2 times as high.
    float fontSize() const { return fontSize_; }
    Text& setFontSize(float size) { return reshape(fontSize_, size); }
    Text& setWeight(FontWeight weight) { return reshape(request_.weight, weight); }
    Text& setAlign(HAlign horizontal, VAlign vertical = VAlign::Middle);
    Text& setWrap(bool wrap) { return reshape(wrap_, wrap); }
    Text& setShrinkToFit(bool shrink) { return reshape(shrink_, shrink); }
    /// Whether `<color=#RRGGBB>…</color>` is obeyed. Switch it off for what the player has typed.
    Text& setMarkup(bool markup) { return reshape(request_.markup, markup); }
    /// For a label that is not in the current language; empty follows `setTextLanguage`.
    Text& setLanguage(std::string tag) { return reshape(request_.language, std::move(tag)); }

    /// Lengths are canvas units at the full font size. Both fade with the label.
    Text& setOutline(Color color, float width) { return with(outline_, {color, width}); }
    Text& setShadow(Color color, Vec2 offset) { return with(shadow_, {color, offset}); }

    /// The width that the text needs at its full font size without wrapping.
    float preferredWidth() const;
    /// The font size after shrinking.
    float shownFontSize() const { return fitted().fontSize; }
    /// The box around the lines as they are shown, in the node's own space.
    Rect shownBounds() const;
    /// It lies within its rectangle at a readable size, and no line that it was broken into holds
    /// a lone word or number. Whether it is far smaller than its neighbours is
    /// `isDwarfedByNeighbour`.
    bool fits() const;
    bool hasMissingGlyphs() const { return fitted().layout->missingGlyphs > 0; }
    /// The lines that it was broken into, as it is shown.
    std::size_t lineCount() const { return fitted().layout->lines.size(); }

protected:
    void buildMesh(Mesh& mesh) override;
    void finishMesh(Mesh& mesh) override;
    void onRectChanged() override { forgetLayout(); }

private:
    friend void setTextLanguage(const std::string& tag);

    struct Outline {
        Color color;
        float width = 0;
        bool operator==(const Outline&) const = default;
    };
    struct Shadow {
        Color color{0, 0, 0, 0};
        Vec2 offset{0, 0};
        bool operator==(const Shadow&) const = default;
    };

    template <class T>
    Text& reshape(T& field, T value) {
        if (change(field, std::move(value))) {
            fitted_.reset();
        }
        return *this;
    }
    void forgetLayout();
    TextRequest request() const;
    Vec2 limits() const;
    const FittedText& fitted() const;
    float leftOfLine(float width) const;

    TextRequest request_;
    float fontSize_ = 48;
    HAlign horizontal_ = HAlign::Centre;
    VAlign vertical_ = VAlign::Middle;
    bool wrap_ = false;
    bool shrink_ = true;
    Outline outline_;
    Shadow shadow_;
    mutable std::optional<FittedText> fitted_;
};

/// The language of all labels, as a tag such as "ja" or "zh-TW". It picks the glyph forms and the
/// rules for breaking lines. Each launch starts with "en".
void setTextLanguage(const std::string& tag);
const std::string& textLanguage();

} // namespace vialmix
