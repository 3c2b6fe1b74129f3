#include "ui/hud/FeatureBar.h"

#include "ui/game/Game.h"
#include "ui/motion/ShowOrHideWithAnotherObj.h"
#include "ui/theme/Boxes.h"

namespace vialmix {

namespace {

constexpr int kFeatureCount = static_cast<int>(hud::Feature::Battle) + 1;
/// Fewer buttons than this keep to the left, rather than drift far apart.
constexpr int kFewestToSpread = 4;

bool isOffered(const Node& slot) {
    return slot.active() && slot.childCount() > 0;
}

bool playsOwnLevel(const Game* game) {
    return !game || (!game->isReplaying() &&
                     (game->mode() == PlayMode::Normal || game->mode() == PlayMode::Bonus));
}

} // namespace

FeatureBar& FeatureBar::build(Node& parent) {
    Node& holder = theme::sheet(parent, "FeatureBar");
    auto& bar = holder.attach<FeatureBar>();
    bar.row_ = &theme::box(holder, "features", hud::kFeatureRow);
    for (int i = 0; i < kFeatureCount; ++i) {
        theme::box(*bar.row_, "slot", {{0, 0}, hud::kIconButtonSize}).setActive(false);
    }
    bar.slot(hud::Feature::Mode).setActive(true);
    return bar;
}

Node& FeatureBar::slot(hud::Feature feature) const {
    return row_->child(static_cast<int>(feature));
}

void FeatureBar::showWithBar(Node& other) const {
    auto& follower = node().attach<ShowOrHideWithAnotherObj>();
    follower.anotherObj = row_;
    follower.objs = {other};
    follower.sameActive = true;
}

void FeatureBar::refresh() {
    row_->setActive(playsOwnLevel(Game::current()));

    int count = 0;
    for (const auto& slot : row_->children()) {
        count += isOffered(*slot) ? 1 : 0;
    }
    const float span = hud::kFeatureRow.size.x - hud::kIconButtonSize.x;
    const int places = count < kFewestToSpread ? kFeatureCount : count;
    float x = -span / 2;
    for (const auto& slot : row_->children()) {
        if (isOffered(*slot)) {
            slot->setPosition({x, 0});
            x += span / static_cast<float>(places - 1);
        }
    }
}

} // namespace vialmix
