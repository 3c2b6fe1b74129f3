/*
 * Shows the stored name or avatar, depending on `isName`, which must be set before the node is
 * enabled: `onEnable` fetches just the widget for that mode, and `onUpdate` uses it unchecked.
 */
#include "challenges/battle/profile/PlayerNameTxt.h"

#include "challenges/battle/PlayerData_Battle.h"
#include "challenges/rank/RankViewCtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Preferences.h"

namespace vialmix {

void PlayerNameTxt::onEnable() {
    if (isName) {
        txt = &node().get<Text>()->setMarkup(false);
        // A scene without battles has nobody else to give a new player a name.
        if (!plainStore().has(PlayerData_Battle::nameKey)) {
            // The random name is stored, not merely shown, so it stays the same from then on.
            plainStore().setText(PlayerData_Battle::nameKey, PlayerNames().GetRandomName());
        }
    } else {
        img = node().get<Image>();
    }
}

void PlayerNameTxt::onUpdate(float) {
    if (isName) {
        // Reading the store on every update lets a changed name appear without any signal from the
        // editor.
        txt->setText(plainStore().getText(PlayerData_Battle::nameKey));
    } else {
        const int avatar = plainStore().getInt(PlayerData_Battle::txKey);
        img->setSprite(RankViewCtr::instance->ctySprites[avatar]);
    }
}

} // namespace vialmix
