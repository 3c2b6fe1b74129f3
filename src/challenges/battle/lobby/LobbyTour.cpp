#include "challenges/battle/lobby/LobbyTour.h"

#include "challenges/battle/BattleViewCtr.h"
#include "ui/spotlight/Spotlight.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

/// Over the lobby's title, where it hides none of the stops.
constexpr Slot kCaptionPlate{{0, -88}, {1016, 156}, Anchor::Top};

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

    Node& plate = theme::plate(guide.node(), "ui/toast", kCaptionPlate).node();
    Node& caption = guide.text->setFontSize(42).node();
    caption.setParent(plate);
    theme::place(caption, {{-40, 4}, {860, 124}});
    theme::picture(plate, "icons/next", {{440, 4}, {64, 64}}, palette::kGold);
    theme::makeButton(theme::sheet(guide.node(), "InvokeMoveNext"))
        .clicked.connect(&guide, &GuideManager::InvokeMoveNext);
}

void LobbyTour::onUpdate(float) {
    if (!guide_->node().active()) {
        node().setActive(false);
    }
}

} // namespace vialmix
