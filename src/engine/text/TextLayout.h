#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/Glyph.h"

namespace vialmix {

enum class FontWeight { Medium = 500, Bold = 700, ExtraBold = 800 };

/// All that decides which glyphs a text gets and where its lines break.
struct TextRequest {
    /// UTF-8; bytes that are not are shown as a replacement character.
    std::string text;
    FontWeight weight = FontWeight::Bold;
    /// A tag such as "ja" or "zh-TW".
    std::string language;
    bool markup = true;
    /// Ems after which a line breaks between words; 0 breaks only at line feeds.
    float wrapWidth = 0;

    auto operator<=>(const TextRequest&) const = default;
};

/// A shaped text. All lengths are in ems, so one layout serves every font size.
struct TextLayout {
    struct PlacedGlyph {
        Glyph glyph;
        /// From the left end of the line's baseline, y up.
        Rect box;
        /// From the markup.
        std::optional<Color> color;
    };
    struct Line {
        /// From left to right, without the blanks.
        std::vector<PlacedGlyph> glyphs;
        float width = 0;
        /// Below the top of the text.
        float baseline = 0;
        /// Its characters, and whether it follows a line feed or begins the text rather than
        /// continuing a line that was broken to fit.
        std::string text;
        bool startsParagraph = true;
    };

    std::vector<Line> lines;
    Vec2 size{0, 0};
    bool rightToLeft = false;
    /// Characters that no installed font has.
    int missingGlyphs = 0;
};

/// Needs no window. Recent answers are remembered, so asking again is cheap.
std::shared_ptr<const TextLayout> layOutText(const TextRequest& request);

/// Starts reading the list of installed fonts in the background. Optional: calling it before the
/// window opens takes that wait out of the first frame.
void prepareFonts();

} // namespace vialmix
