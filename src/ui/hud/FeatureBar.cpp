#include "ui/hud/FeatureBar.h"

#include <algorithm>

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Mirroring.h"
#include "ui/game/Game.h"
#include "ui/motion/ShowOrHideWithAnotherObj.h"
#include "ui/theme/Boxes.h"

namespace vialmix {

namespace {

constexpr int kFeatureCount = static_cast<int>(hud::Feature::Battle) + 1;
/// Fewer buttons than this keep to the start of the row, rather than drift far apart.
constexpr int kFewestToSpread = 4;
/// The share of a button's width under the mode caption at which it has faded out.
constexpr float kGoneWhenCovered = 0.25f;
/// Between a caption's end and the button that it stops before.
constexpr float kGapBeforeButton = 16;

float readingSide() {
    return readsRightToLeft() ? -1 : 1;
}

bool isOffered(const Node& slot) {
    return slot.active() && slot.childCount() > 0;
}

bool isInside(const Node& node, const Node& ancestor) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above == &ancestor) {
            return true;
        }
    }
    return false;
}

/// How much of the width of `a` lies under `b`, from 0 to 1.
float coveredAcross(const Rect& a, const Rect& b) {
    const float overlap = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    return a.width() > 0 ? std::clamp(overlap / a.width(), 0.0f, 1.0f) : 0;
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
        Node& slot = theme::box(*bar.row_, "slot", {{0, 0}, hud::kIconButtonSize});
        slot.attach<CanvasGroup>();
        slot.setActive(false);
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
    // The row starts where the labels start reading.
    const float side = readingSide();
    float x = -side * span / 2;
    for (const auto& slot : row_->children()) {
        if (isOffered(*slot)) {
            slot->setPosition({x, 0});
            x += side * span / static_cast<float>(places - 1);
        }
    }
    fadeCovered();
}

float FeatureBar::reachFrom(hud::Feature feature, float wanted) const {
    const Node& from = slot(feature);
    float reach = wanted;
    for (const auto& other : row_->children()) {
        if (other.get() == &from || !isOffered(*other)) {
            continue;
        }
        const float along = readingSide() * (other->position().x - from.position().x);
        const float nearEdge = along - other->size().x / 2;
        const float farEdge = along + other->size().x / 2;
        if (nearEdge > 0 && nearEdge < wanted && farEdge > wanted) {
            reach = std::min(reach, nearEdge - kGapBeforeButton);
        }
    }
    return reach;
}

void FeatureBar::fadeCovered() {
    if (!cover_) {
        return;
    }
    const bool covering = cover_->shown();
    const Rect covered = covering ? cover_->worldBounds() : Rect{};
    for (const auto& slot : row_->children()) {
        // The slot that holds the cover stays as it is.
        const bool passes = covering && !isInside(*cover_, *slot);
        const float under = passes ? coveredAcross(slot->worldBounds(), covered) : 0;
        // Gone once a quarter of it is covered, so that no button peeks out from under the edge.
        const float alpha = 1 - std::min(under / kGoneWhenCovered, 1.0f);
        slot->get<CanvasGroup>()->setAlpha(alpha).setInteractable(alpha > 0);
    }
}

} // namespace vialmix
