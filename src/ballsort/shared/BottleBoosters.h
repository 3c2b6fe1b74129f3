#pragma once

#include "core/services/ads/ADManager.h"

namespace vialmix {

struct BottleHud;
class BottlePlaces;
class UndoHistory;

// What the ball game and the bottle game share of their boosters. They differ in what an undo
// moves, in what an extra bottle stops, and in what a skip advances.
namespace bottleBoosters {

/// Whether an undo may go ahead: there is a move to take back, and it is free or paid for.
bool payForUndo(const UndoHistory& history, bool isTest, AdFallback fallback);
/// Whether the level's one extra bottle may come: it has not yet, and it is paid for.
bool payForExtraBottle(const BottleHud& hud, AdFallback fallback);
/// Shows the next free place of the board; false when it has none.
bool showAnotherPlace(BottlePlaces& places);
/// The extra bottle has come: its button gives way to the spent marker, and the use is reported.
void extraBottleAdded(const BottleHud& hud);

} // namespace bottleBoosters
} // namespace vialmix
