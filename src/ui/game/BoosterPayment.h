#pragma once

namespace vialmix {

/// What every level start and every undo ad set the stock of undos to.
inline constexpr int kFreeUndos = 5;

/// Each takes one from its stock. When that is empty it asks for the ad and returns false.
bool payForUndo();
bool payForBottle();
bool payForAnswer();

} // namespace vialmix
