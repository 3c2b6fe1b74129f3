#pragma once

#include "challenges/battle/BattleScene.h"

namespace vialmix {

/// What lies over the board during a match: the race bar, its toasts and the question whether to
/// resign.
void addRaceHud(BattleScene& scene);

} // namespace vialmix
