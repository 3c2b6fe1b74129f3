/*
 * Flips nodes sideways when the reading direction changes, and remembers in mirrored_ which way
 * each one stands.
 */
#include "engine/widgets/Mirroring.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"

namespace vialmix {

bool readsRightToLeft() {
    constexpr std::array<std::string_view, 4> kRightToLeft{"ar", "fa", "he", "ur"};
    const std::string_view tag = textLanguage();
    // A prefix is enough, so "ar-EG" counts as "ar".
    return std::ranges::any_of(
        kRightToLeft, [tag](std::string_view language) { return tag.starts_with(language); });
}

void followReadingDirection(Node& root) {
    for (Mirroring* mirroring : root.getAllInChildren<Mirroring>()) {
        mirroring->follow();
    }
    for (Layout* layout : root.getAllInChildren<Layout>()) {
        layout->arrange();
    }
}

void Mirroring::placed() {
    // The new place is unmirrored, so follow() must be free to flip it again.
    mirrored_ = false;
    follow();
}

void Mirroring::setPoints(bool points) {
    if (points != points_ && mirrored_) {
        node().setScale({-node().scale().x, node().scale().y});
    }
    points_ = points;
}

void Mirroring::follow() {
    // Flipping twice restores the node, so the same steps serve both directions, but only if they
    // run once per change.
    if (mirrored_ == readsRightToLeft()) {
        return;
    }
    mirrored_ = !mirrored_;
    Node& place = node();
    if (Graphic* graphic = place.get<Graphic>()) {
        graphic->markDirty();
    }
    const Vec2 low = place.anchorMin();
    const Vec2 high = place.anchorMax();
    // The two anchors trade places to keep the low one low: 0 to 0.3 becomes 0.7 to 1.
    place.setAnchors({1 - high.x, low.y}, {1 - low.x, high.y});
    place.setPivot({1 - place.pivot().x, place.pivot().y});
    place.setPosition({-place.position().x, place.position().y});
    if (points_) {
        place.setScale({-place.scale().x, place.scale().y});
    }
}

} // namespace vialmix
