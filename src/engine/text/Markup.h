#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace vialmix {

/// A text with its colour tags taken out.
struct ColoredText {
    /// From byte `start` on the text has `color`; none stands for the label's own colour.
    struct Change {
        std::size_t start = 0;
        std::optional<Color> color;
    };

    std::string text;
    std::vector<Change> changes;

    std::optional<Color> colorAt(std::size_t byte) const;
};

/// Reads `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `</color>`, which may nest. All else is text.
ColoredText parseMarkup(std::string_view markup);

} // namespace vialmix
