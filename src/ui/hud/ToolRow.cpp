/*
 * Moves the row, not its buttons, by measuring the outermost shown children in the row's own
 * space, so repeated calls do not add up.
 */
#include "ui/hud/ToolRow.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Node.h"

namespace vialmix {

void ToolRow::centre() {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const auto& child : node().children()) {
        if (child->active()) {
            const float middle = child->localPosition().x + child->rect().centre().x;
            left = std::min(left, middle);
            right = std::max(right, middle);
        }
    }
    // Middles at -100 and 300 give -100. With no child shown, `left` stays above `right` and the
    // offset is 0.
    const float offset = left <= right ? -(left + right) / 2 : 0;
    node().setPosition({offset, node().position().y});
}

} // namespace vialmix
