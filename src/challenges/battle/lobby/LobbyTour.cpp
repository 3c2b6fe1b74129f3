#include "challenges/battle/lobby/LobbyTour.h"

#include <algorithm>

#include "challenges/battle/BattleViewCtr.h"
#include "ui/spotlight/Spotlight.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Vec2 kCaptionPlate{1016, 140};
/// Between the plate and the stop that it tells about.
constexpr float kGap = 40;
/// The lobby's back button, title and help button stay in sight above the plate.
constexpr float kBelowTopRow = 176;

} // namespace

void LobbyTour::onEnable() {
    BattleViewCtr::instance->pkView->setActive(true);
    node().spawn("tour", [this](Node& tour) { buildTour(tour.stretch()); });
}

void LobbyTour::buildTour(Node& parent) {
    std::vector<SpotlightStep> steps;
    for (const Stop& stop : stops) {
        steps.push_back({stop.target, stop.caption.text()});
    }
    GuideManager& guide = buildSpotlight(parent, steps);
    guide_ = guide;

    plate_ = &theme::plate(guide.node(), "ui/toast", {{0, 0}, kCaptionPlate}).node();
    Node& plate = *plate_;
    Node& caption = guide.text->setFontSize(42).node();
    caption.setParent(plate);
    theme::place(caption, {{-40, 4}, {860, 116}});
    theme::picture(plate, "icons/next", {{440, 4}, {64, 64}}, palette::kGold);
    theme::makeButton(theme::sheet(guide.node(), "InvokeMoveNext"))
        .clicked.connect(&guide, &GuideManager::InvokeMoveNext);
}

void LobbyTour::onUpdate(float) {
    if (!guide_->node().active()) {
        node().setActive(false);
        return;
    }
    // Until the spotlight has found its first stop, the caption would stand in the middle.
    const Node* target = guide_->target();
    plate_->setActive(target != nullptr);
    if (target) {
        placeCaption(*target);
    }
}

// The caption lies beside the stop, on the side of the screen's middle, so that it covers neither
// the stop nor the lobby's top row.
void LobbyTour::placeCaption(const Node& target) {
    Node& parent = *plate_->parent();
    const Rect area = parent.rect();
    const Rect bounds = target.worldBounds();
    const float top = parent.toLocal({0, bounds.max.y}).y;
    const float bottom = parent.toLocal({0, bounds.min.y}).y;
    const float half = kCaptionPlate.y / 2;
    const bool stopIsHigh = top + bottom > area.min.y + area.max.y;
    const float y = stopIsHigh ? bottom - kGap - half : top + kGap + half;
    plate_->setPosition({0, std::min(y, area.max.y - kBelowTopRow - half)});
}

} // namespace vialmix
