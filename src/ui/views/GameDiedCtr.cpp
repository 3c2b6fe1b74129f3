#include "ui/views/GameDiedCtr.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/game/Game.h"

namespace vialmix {

namespace {

constexpr float kFadeTime = 0.5f;

} // namespace

void GameDiedCtr::Die() {
    if (toast->active()) {
        return;
    }
    toast_img->setColor(kWhite.withAlpha(0));
    toast_txt->setColor(kWhite.withAlpha(0));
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
    for (const Tool tool : {Tool::Undo, Tool::AddContainer, Tool::Answer}) {
        if (Node* button = game ? game->toolButton(tool) : nullptr) {
            button->setScale(1);
        }
    }
}

} // namespace vialmix
