/*
 * Turns the live node tree into a `Screen` and finds points at which a tap would land. Controls
 * and points are judged by `findPoint`, which puts a fixed series of points to the hit test and
 * takes the first whose receiver the caller accepts. Thus `surveyScreen` lists a control only when
 * some point of it answers, and `reachableButtonPoint` applies the same test to a name. Labels
 * come from the draw order instead, so one that is covered still counts.
 */
#include "tools/driver/Survey.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "core/state/SceneNumber.h"
#include "engine/input/Pointer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Engine.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RectClip.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextNeighbours.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {

namespace {

/// Odd, so that the middle is among the points.
constexpr int kProbesPerSide = 15;

/// Places in a rectangle as fractions of its size, from the middle outwards.
std::vector<Vec2> makeProbes() {
    std::vector<Vec2> probes;
    // Index `i` is column `i % 15` and row `i / 15`, and the added half moves to the cell's
    // middle: 112 is cell (7, 7), which gives 7.5 / 15 = 0.5 on both axes.
    for (int i = 0; i < kProbesPerSide * kProbesPerSide; ++i) {
        const Vec2 cell(i % kProbesPerSide, i / kProbesPerSide);
        probes.push_back((cell + 0.5f) / static_cast<float>(kProbesPerSide));
    }
    // A stable sort keeps equally distant probes in row order, so an unchanged layout gives the
    // same point each time.
    std::ranges::stable_sort(probes, {},
                             [](Vec2 probe) { return glm::distance(probe, Anchor::Centre); });
    return probes;
}

// The probes are spread over the node's own rectangle and then taken to world space. A free strip
// narrower than a fifteenth of a side can fall between them, and the result is then empty.
template <class Accepts>
std::optional<Vec2> findPoint(const Node& area, Accepts acceptsReceiver) {
    static const std::vector<Vec2> probes = makeProbes();
    for (const Vec2 probe : probes) {
        const Vec2 point = area.toWorld(glm::mix(area.rect().min, area.rect().max, probe));
        if (acceptsReceiver(tapReceiverAt(point))) {
            return point;
        }
    }
    return std::nullopt;
}

/// The buttons that take taps, then the input fields.
std::vector<const Node*> liveControls() {
    std::vector<const Node*> controls;
    for (const Button* button : engine().root().getAllInChildren<Button>()) {
        if (button->isRunning() && button->interactable()) {
            controls.push_back(&button->node());
        }
    }
    for (const InputField* field : engine().root().getAllInChildren<InputField>()) {
        if (field->isRunning()) {
            controls.push_back(&field->node());
        }
    }
    return controls;
}

bool isContainer(const Node& control) {
    const Button* button = control.get<Button>();
    return button && button->isContainer();
}

// Only the control itself counts as receiver here, while `reachablePoint` also accepts nodes below
// its target.
std::optional<Vec2> answeringPoint(const Node& control) {
    return findPoint(control, [&](const Node* node) { return node == &control; });
}

// World y grows upwards, so the top left corner is made of `min.x` and `max.y`. Corner and size
// are rounded apart, so their sum can be a pixel off the rounded far edge.
Screen::Control describe(const Node& control, const Viewport& viewport) {
    const Rect bounds = control.worldBounds();
    const glm::ivec2 corner(glm::round(viewport.toPixel({bounds.min.x, bounds.max.y})));
    const glm::ivec2 size(glm::round(bounds.size() * viewport.pixelsPerUnit()));
    return {control.name(), corner.x, corner.y, size.x, size.y};
}

// Rectangles that only share an edge do not overlap: 0 to 10 and 10 to 20 give false.
bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Walks the clips from the innermost outwards and tests each on its own, not the area they have in
// common. What is fully transparent, flattened or off the canvas is out of sight too.
bool isInSight(const DrawItem& item) {
    const Node& node = item.graphic->node();
    const Rect bounds = node.worldBounds();
    for (const RectClip* clip = item.clip; clip; clip = clip->outer()) {
        if (!overlap(bounds, clip->node().worldBounds())) {
            return false;
        }
    }
    return item.alpha * item.graphic->alpha() > 0 && !node.worldTransform().isFlat() &&
           overlap(bounds, engine().root().rect());
}

const char* sceneName(int number) {
    switch (number) {
    case kBallScene:
        return "ball";
    case kWaterScene:
        return "water";
    case kEditorScene:
        return "editor";
    default:
        return "boot";
    }
}

} // namespace

std::vector<Screen::Label> labelsInSight() {
    std::vector<const Text*> seen;
    for (DrawOrder order; const DrawItem& item : order.items(engine())) {
        const auto* label = dynamic_cast<const Text*>(item.graphic);
        if (label && !label->text().empty() && isInSight(item)) {
            seen.push_back(label);
        }
    }
    std::vector<Screen::Label> labels;
    // Both neighbour checks need the complete list, so `fits` is judged only after the collecting
    // has ended.
    for (const Text* label : seen) {
        const bool fits = label->fits() && !isDwarfedByNeighbour(*label, seen) &&
                          !outlinesNeighbourButton(*label, seen);
        labels.push_back({parseMarkup(label->text()).text, fits});
    }
    return labels;
}

Screen surveyScreen(const Viewport& viewport) {
    Screen screen{.scene = sceneName(engine().sceneNumber()),
                  .open = ScreenDirectory::openNames(),
                  .texts = labelsInSight()};
    for (const Node* control : liveControls()) {
        if (!isContainer(*control) && answeringPoint(*control)) {
            screen.buttons.push_back(describe(*control, viewport));
        }
    }
    return screen;
}

std::optional<Vec2> reachablePoint(const Node& target) {
    return findPoint(target, [&](const Node* node) {
        // Climbs from the receiver towards the root. It ends at null when the target is not among
        // the ancestors, and also when the point has no receiver.
        while (node && node != &target) {
            node = node->parent();
        }
        return node != nullptr;
    });
}

// A control of that name that is covered does not end the search, as a later one may still answer.
// Containers are not left out here, unlike in `surveyScreen`.
std::optional<Vec2> reachableButtonPoint(std::string_view name) {
    for (const Node* control : liveControls()) {
        if (control->name() == name) {
            if (const std::optional<Vec2> point = answeringPoint(*control)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

} // namespace vialmix
