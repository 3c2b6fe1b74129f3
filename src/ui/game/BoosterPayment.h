#pragma once

#include "core/services/ads/ADManager.h"
#include "core/state/Boosters.h"

namespace vialmix {

/// Takes one from the booster's stock. When that is empty it asks for the booster's ad and returns
/// false; when no ad can show, `fallback` says what the player gets instead. The pipe game keeps
/// its undos apart, and pays for them itself.
bool payFor(BoostType booster, AdFallback fallback = AdFallback::Usual);

/// Reports a use of the booster, where its use is reported at all.
void reportUse(BoostType booster);

} // namespace vialmix
