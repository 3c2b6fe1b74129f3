#include "ui/game/BoosterPayment.h"

#include "core/services/analytics/FlurryEvents.h"
#include "core/state/GameState.h"

namespace vialmix {
namespace {

bool takeOrOfferAd(StoredValue<int>& stock, AdType ad, AdFallback fallback = AdFallback::Usual) {
    if (stock.GetValue() <= 0) {
        requestRewardedAd(ad, fallback);
        return false;
    }
    stock.ChangeValue(-1);
    return true;
}

} // namespace

bool payForUndo(AdFallback fallback) {
    const bool paid = takeOrOfferAd(GameState::undoHint, AdType::GameViewAddUndo, fallback);
    if (paid) {
        FlurryEvents::instance->UseHintEvent("Undo");
    }
    return paid;
}

bool payForBottle(AdFallback fallback) {
    return takeOrOfferAd(GameState::addBottleHint, AdType::GameViewAddBottle, fallback);
}

bool payForAnswer() {
    return takeOrOfferAd(GameState::tipHint, AdType::GameViewTip);
}

} // namespace vialmix
