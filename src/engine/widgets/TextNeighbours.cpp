#include "engine/widgets/TextNeighbours.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Text.h"

namespace vialmix {
namespace {

constexpr float kNeighbourDistance = 3;

/// The share of its font size at which a label is shown.
float shrinkOf(const Text& label) {
    return label.fontSize() > 0 ? label.shownFontSize() / label.fontSize() : 1;
}

/// How far apart two spans are; negative when they overlap.
float gapBetween(float minA, float maxA, float minB, float maxB) {
    return std::max(minA, minB) - std::min(maxA, maxB);
}

const Node* grandparentOf(const Text& label) {
    const Node* parent = label.node().parent();
    return parent ? parent->parent() : nullptr;
}

/// Labels of one group, such as the buttons of a dialog or the cells of a list.
bool areKin(const Text& a, const Text& b) {
    return a.node().parent() == b.node().parent() || grandparentOf(a) == grandparentOf(b);
}

bool areNeighbours(const Text& a, const Text& b) {
    if (&a == &b || a.fontSize() != b.fontSize() || b.text().empty() || !areKin(a, b)) {
        return false;
    }
    const Rect first = a.node().worldBounds();
    const Rect second = b.node().worldBounds();
    const float height = a.node().rect().height();
    const float scale = height > 0 ? first.height() / height : 1;
    const float reach = kNeighbourDistance * a.fontSize() * scale;
    const float across = gapBetween(first.min.x, first.max.x, second.min.x, second.max.x);
    const float along = gapBetween(first.min.y, first.max.y, second.min.y, second.max.y);
    // Labels that lie over each other take turns in one place.
    return (across < 0 && along >= 0 && along < reach) ||
           (along < 0 && across >= 0 && across < reach);
}

/// The button whose words the label is, or null.
const Node* buttonOf(const Text& label) {
    const Node* parent = label.node().parent();
    return parent && parent->get<Button>() ? parent : nullptr;
}

/// The cells of a grid, such as the languages of a list, each hold a name of their own length.
bool areNeighbourButtons(const Text& a, const Text& b) {
    const Node* first = buttonOf(a);
    const Node* second = buttonOf(b);
    if (!first || !second || first == second || b.text().empty()) {
        return false;
    }
    const Node* group = first->parent();
    const Node* other = second->parent();
    if (!group || !other || group->get<GridLayout>()) {
        return false;
    }
    return group == other || group == other->parent() || group->parent() == other;
}

} // namespace

bool isDwarfedByNeighbour(const Text& label, std::span<const Text* const> others) {
    const float shrink = shrinkOf(label);
    return !label.text().empty() && std::ranges::any_of(others, [&](const Text* other) {
        return areNeighbours(label, *other) && shrink < kLeastShareOfNeighbour * shrinkOf(*other);
    });
}

bool outlinesNeighbourButton(const Text& label, std::span<const Text* const> others) {
    return !label.text().empty() && std::ranges::any_of(others, [&](const Text* other) {
        return areNeighbourButtons(label, *other) && label.lineCount() > other->lineCount();
    });
}

} // namespace vialmix
