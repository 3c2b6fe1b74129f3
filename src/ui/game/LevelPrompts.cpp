/*
 * Decides which prompts the current level brings: the battle unlock, the rating view, the daily
 * gift or the wheel. The views are opened directly, while the gift and the wheel are only
 * signalled to their listeners.
 */
#include "ui/game/LevelPrompts.h"

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/OnceFlag.h"
#include "platform/Preferences.h"
#include "ui/game/GameEvents.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr int kBattleUnlockLevel = 21;

} // namespace

/// The keys are named after the levels at which the prompts once stood.
const char* ratingKey(int level) {
    switch (level) {
    case 6:
        return "pass_lv3";
    case 10:
        return "pass_lv8";
    case 20:
        return "pass_lv18";
    default:
        return nullptr;
    }
}

bool takeBattleUnlock() {
    // The once-flag is taken last, so asking at another level or with battles switched off does
    // not use it up.
    if (!ContrastTestCtr::V37IsBattle() || GameState::chosenLevel() != kBattleUnlockLevel ||
        !takeOnceFlag("battle_unlock")) {
        return false;
    }
    const GameSenceViewCtr& views = *GameSenceViewCtr::instance;
    for (Node* part : {views.battleUnlockView, views.battleBtnObj}) {
        setActiveIfPresent(part, true);
    }
    return true;
}

bool offerRating(const char* key) {
    // Here too the flag comes last: a player who has already rated leaves it untaken.
    if (!key || plainStore().getInt(kRatedKey, 0) != 0 || !takeOnceFlag(key)) {
        return false;
    }
    GameSenceViewCtr::instance->OpenRateView();
    return true;
}

void offerRatingOrGift(bool mayRate) {
    // At level 7 ratingKey gives null, offerRating returns false and the gift is signalled. At
    // level 10 the key is "pass_lv8", and the gift waits only if the rating view really opens.
    if (!(mayRate && offerRating(ratingKey(GameState::chosenLevel())))) {
        gameEvents().giftMayOpen.emit();
    }
}

void offerWheelAtItsLevel() {
    if (GameState::chosenLevel() == kWheelLevel) {
        gameEvents().wheelMayUnlock.emit();
    }
}

} // namespace vialmix
