#include "ui/views/GameDiedCtr.h"

#include <algorithm>

#include "core/state/Boosters.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/game/Game.h"
#include "ui/hud/StripTag.h"
#include "ui/theme/HudLayout.h"

namespace vialmix {

namespace {

constexpr float kFadeTime = 0.5f;
/// Air between the toast and what it lies between.
constexpr float kClearance = 12;

/// The lowest edge of the board's containers, in the space of `parent`.
float lowestContainerEdge(const Node& parent) {
    float lowest = parent.rect().max.y;
    const Game* game = Game::current();
    for (int i = 0; game && game->containerNode(i); ++i) {
        const Node& container = *game->containerNode(i);
        if (container.shown()) {
            lowest = std::min(lowest, parent.toLocal(container.worldBounds().min).y);
        }
    }
    return lowest;
}

} // namespace

// The board most needs reading when no move is left, so the toast lies where no container is:
// between the board and the boosters when the board leaves room there, else on the strip under
// the feature row. There it takes the promotion panel's place, as the strip's other notices do,
// rather than lie over its cells.
void GameDiedCtr::placeToast() const {
    Node& parent = *toast->parent();
    const Rect area = parent.rect();
    const float boosterTop = area.min.y + hud::kToolRowY + hud::kToolSize.y / 2;
    const float boardBottom = lowestContainerEdge(parent);
    const bool fitsUnderTheBoard = boardBottom - boosterTop >= toast->size().y + 2 * kClearance;
    const float y =
        fitsUnderTheBoard ? (boardBottom + boosterTop) / 2 : area.max.y + hud::kStrip.position.y;
    toast->setWorldPosition(parent.toWorld({0, y}));
    if (Node* claim = toast->findByTag(kStripTag)) {
        claim->setActive(!fitsUnderTheBoard);
    }
}

void GameDiedCtr::Die() {
    if (toast->active()) {
        return;
    }
    toast_img->setColor(kWhite.withAlpha(0));
    toast_txt->setColor(kWhite.withAlpha(0));
    placeToast();
    toast->setActive(true);
    fade_ = sequence()
                .then(fadeTo(toast_img, 1, kFadeTime).ease(Ease::Linear))
                .with(fadeTo(toast_txt, 1, kFadeTime).ease(Ease::Linear));
}

void GameDiedCtr::CloseDie() {
    if (std::exchange(isFirst, false) || !toast->active()) {
        return;
    }
    fade_.kill();
    toast->setActive(false);

    const Game* game = Game::current();
    for (const BoosterKind& kind : allBoosters()) {
        if (Node* button = game ? game->toolButton(kind.booster) : nullptr) {
            button->setScale(1);
        }
    }
}

} // namespace vialmix
