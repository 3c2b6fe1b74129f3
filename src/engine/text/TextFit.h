#pragma once

#include <memory>

#include "engine/text/TextLayout.h"

namespace vialmix {

/// A layout and the font size, in canvas units to the em, at which it is shown.
struct FittedText {
    std::shared_ptr<const TextLayout> layout;
    float fontSize = 0;
};

/// The text at the largest size up to `fontSize` at which it lies within `box`. With `wrap` it
/// breaks between words, unless that would leave a word alone on a line; a word that is too long
/// makes the text smaller rather than being cut.
FittedText shrinkToFit(const TextRequest& request, float fontSize, Vec2 box, bool wrap);

/// The text at exactly `fontSize`, broken between words to `width` into lines of even length.
FittedText wrapToWidth(TextRequest request, float fontSize, float width);

} // namespace vialmix
