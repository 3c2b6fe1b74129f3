/*
 * Stores which avatars are owned and which one is worn, and draws one avatar of the editor from
 * that. A press hands the index to the editor, wears the avatar if it is owned and emits UpdateTx,
 * on which connected items redraw with the editor's index framed. Btn and Init therefore need
 * TxNameVieCtr::instance to be set.
 */
#include "challenges/battle/profile/TxItemCtr.h"

#include <algorithm>

#include "challenges/battle/PlayerData_Battle.h"
#include "challenges/battle/profile/TxNameVieCtr.h"
#include "core/skins/SkinCtr.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "platform/Preferences.h"

namespace vialmix {

bool TxItemCtr::isOwned(int avatar) {
    return plainStore().getInt(txUnlockKey + std::to_string(avatar)) != 0;
}

void TxItemCtr::unlock(int avatar) {
    plainStore().setInt(txUnlockKey + std::to_string(avatar), 1);
}

int TxItemCtr::wornAvatar() {
    const int stored = plainStore().getInt(PlayerData_Battle::txKey);
    return std::clamp(stored, 0, skinPictures::kAvatarCount - 1);
}

void TxItemCtr::wear(int avatar) {
    plainStore().setInt(PlayerData_Battle::txKey, avatar);
}

void TxItemCtr::onEnable() {
    // Frames the avatar from the store, so this first drawing does not depend on the editor having
    // been enabled before its items.
    Init_first();
    UpdateTx.connect(this, &TxItemCtr::Init);
}

void TxItemCtr::onStart() {
    node().get<Button>()->clicked.connect(this, &TxItemCtr::Btn);
}

void TxItemCtr::Init() {
    show(TxNameVieCtr::instance->chooseBuyIndex);
}

void TxItemCtr::Btn() const {
    TxNameVieCtr::instance->chooseBuyIndex = index;
    if (isOwned(index)) {
        wear(index);
    }
    UpdateTx.emit();
}

void TxItemCtr::show(int framedAvatar) const {
    tx->setSprite(SkinCtr::instance->battle_txs[index]);
    price->setActive(!isOwned(index));
    choose->setActive(index == framedAvatar);
}

} // namespace vialmix
