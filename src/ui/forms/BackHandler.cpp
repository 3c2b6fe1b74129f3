/*
 * Polls the back key each frame and passes a press to the current form, unless one of the checks
 * drops it.
 */
#include "ui/forms/BackHandler.h"

#include "ui/forms/UIManager.h"
#include "ui/game/Game.h"
#include "ui/views/AllViewTool.h"

namespace vialmix {

void BackHandler::onUpdate(float) {
    if (!keyDown("back") || !CanBack || AllViewTool::anyOpen()) {
        return;
    }
    const Game* game = Game::current();
    if (game && (game->isReplaying() || game->mode() == PlayMode::Battle)) {
        return;
    }
    const UIManager& forms = *UIManager::Instance();
    // A press while the Blocker is up is dropped, not kept for later.
    if (forms.CurrentUIForm && !forms.Blocker->active()) {
        forms.CurrentUIForm->onBackKey();
    }
}

} // namespace vialmix
