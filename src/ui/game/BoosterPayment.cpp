/*
 * Spends a booster from its stock or turns to its rewarded ad, and reports uses under the event
 * name in the booster's record.
 */
#include "ui/game/BoosterPayment.h"

#include "core/services/analytics/FlurryEvents.h"

namespace vialmix {

bool payFor(BoostType booster, AdFallback fallback) {
    const BoosterKind& kind = boosterKind(booster);
    // Checked before the change, so a stock of 1 drops to 0 and never below.
    if (kind.stock.GetValue() <= 0) {
        requestRewardedAd(kind.ad, fallback);
        return false;
    }
    kind.stock.ChangeValue(-1);
    return true;
}

void reportUse(BoostType booster) {
    if (const char* event = boosterKind(booster).useEvent) {
        FlurryEvents::instance->UseHintEvent(event);
    }
}

} // namespace vialmix
