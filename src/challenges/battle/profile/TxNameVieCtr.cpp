/*
 * Runs the avatar and name editor on top of the plain store. Items write chooseBuyIndex and emit
 * UpdateTx; OnChoose answers by switching between the OK and buy buttons and reloading the
 * profile, and Buy ends in the same signal. Typed and rolled names both pass through rename, which
 * stores the name and then reloads the player data and, if it exists, the PkViewCtr.
 */
#include "challenges/battle/profile/TxNameVieCtr.h"

#include "challenges/battle/BattleCtr.h"
#include "challenges/battle/lobby/PkViewCtr.h"
#include "challenges/battle/profile/TxItemCtr.h"
#include "core/skins/SkinCtr.h"
#include "core/state/GameState.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "platform/Strings.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr float kRollFrameTime = 0.08f;

PlayerData_Battle& player() {
    return *BattleCtr::instance->selfData;
}

void reloadProfile() {
    player().SetDataSelf();
    if (PkViewCtr::instance) {
        PkViewCtr::instance->Init();
    }
}

void rename(const std::string& name) {
    // The store is written before the reload, so that SetDataSelf runs with the new name already
    // in place.
    plainStore().setText(PlayerData_Battle::nameKey, name);
    reloadProfile();
}

} // namespace

void TxNameVieCtr::onEnable() {
    plainStore().setInt(isOpenTxView, 1);
    instance = this;
    chooseBuyIndex = TxItemCtr::wornAvatar();
    showPreview(true);
    nameInput->setCharacterLimit(kLongestName).setText(player().playerName);
    TxItemCtr::UpdateTx.connect(this, &TxNameVieCtr::OnChoose);
    roll->setSprite(rolls.front());
    // RollName ignores presses while this is set, so a roll that did not reach its end must not
    // leave it set for the next opening.
    isRolling = false;
}

void TxNameVieCtr::onDisable() {
    TxItemCtr::UpdateTx.disconnect(this);
}

void TxNameVieCtr::OnChoose() {
    showPreview(TxItemCtr::isOwned(chooseBuyIndex));
    reloadProfile();
}

void TxNameVieCtr::showPreview(bool isOwned) const {
    okBtn->setActive(isOwned);
    buyBtn->setActive(!isOwned);
    tx->setSprite(SkinCtr::instance->battle_txs[chooseBuyIndex]);
}

void TxNameVieCtr::Buy() const {
    // A balance of exactly 500 is enough and leaves 0; 499 is turned away with nothing changed.
    if (GameState::coin.GetValue() < kAvatarPrice) {
        return GameSenceViewCtr::instance->LockBtn(kNoCoins);
    }
    GameState::coin.ChangeValue(-kAvatarPrice);
    // Ownership is stored before the signal, because OnChoose and the items read isOwned when they
    // hear it.
    TxItemCtr::unlock(chooseBuyIndex);
    TxItemCtr::wear(chooseBuyIndex);
    TxItemCtr::UpdateTx.emit();
}

void TxNameVieCtr::OnInputChange(const std::string& s) {
    // A name that shows nothing would leave the player blank in the race and the rank list, so the
    // last one that shows stays until the field holds another.
    if (!showsNothing(s)) {
        rename(s);
    }
}

void TxNameVieCtr::OnEditEnded(const std::string& s) const {
    if (showsNothing(s)) {
        nameInput->setText(player().playerName);
    }
}

void TxNameVieCtr::RollName() {
    // The exchange sets the flag and tests its old value in one step, so presses during a roll
    // start no second routine.
    if (!std::exchange(isRolling, true)) {
        startRoutine(RollAct());
    }
}

Routine TxNameVieCtr::RollAct() {
    for (const Sprite& frame : rolls) {
        roll->setSprite(frame);
        co_await seconds(kRollFrameTime);
    }
    rename(player().GetRandomName());
    // The field is filled from the player data after rename has reloaded it, not from the random
    // name directly.
    nameInput->setText(player().playerName);
    roll->setSprite(rolls.front());
    isRolling = false;
}

} // namespace vialmix
