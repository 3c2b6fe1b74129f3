#include "ui/game/BoosterPayment.h"

#include "core/services/ads/ADManager.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/GameState.h"

namespace vialmix {
namespace {

bool takeOrOfferAd(StoredValue<int>& stock, AdType ad) {
    if (stock.GetValue() <= 0) {
        requestRewardedAd(ad);
        return false;
    }
    stock.ChangeValue(-1);
    return true;
}

} // namespace

bool payForUndo() {
    const bool paid = takeOrOfferAd(GameState::undoHint, AdType::GameViewAddUndo);
    if (paid) {
        FlurryEvents::instance->UseHintEvent("Undo");
    }
    return paid;
}

bool payForBottle() {
    return takeOrOfferAd(GameState::addBottleHint, AdType::GameViewAddBottle);
}

bool payForAnswer() {
    return takeOrOfferAd(GameState::tipHint, AdType::GameViewTip);
}

} // namespace vialmix
