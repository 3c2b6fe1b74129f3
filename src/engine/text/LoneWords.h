#pragma once

#include "engine/text/TextLayout.h"

namespace vialmix {

/// Whether breaking a paragraph to fit left a line that holds nothing but a number, or a lone word
/// less than half as wide as the paragraph's widest line. Where the text itself breaks its lines
/// is its own choice.
bool hasLoneWordLine(const TextLayout& layout);

} // namespace vialmix
