#pragma once

#include "core/services/ads/ADManager.h"

namespace vialmix {

/// What every level start and every undo ad set the stock of undos to.
inline constexpr int kFreeUndos = 5;

/// Each takes one from its stock. When that is empty it asks for the ad and returns false; when no
/// ad can show, `fallback` says what the player gets instead.
bool payForUndo(AdFallback fallback = AdFallback::Usual);
bool payForBottle(AdFallback fallback = AdFallback::Usual);
bool payForAnswer();

} // namespace vialmix
