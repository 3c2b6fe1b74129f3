#include "ui/motion/FollowObjTool.h"

#include "ui/game/Game.h"

namespace vialmix {

void FollowObjTool::onEnable() {
    // Looked up on each enable, since the current game may have changed.
    if (isGuide_4Btn && Game::current()) {
        targetObj = Game::current()->toolButton(BoostType::add);
    }
    // A guide takes the target's scale once here, even when `isFollowScale` is clear.
    follow(isGuide_4Btn);
}

void FollowObjTool::follow(bool withScale) {
    if (!targetObj) {
        return;
    }
    if (withScale) {
        node().setScale(targetObj->scale());
    }
    node().setWorldPosition(targetObj->worldPosition());
}

} // namespace vialmix
