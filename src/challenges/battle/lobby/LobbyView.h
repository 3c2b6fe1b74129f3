#pragma once

#include "challenges/battle/BattleScene.h"

namespace vialmix {

/// The battle lobby and its help tour. The views that it opens must have been added.
void addLobbyView(BattleScene& scene);

} // namespace vialmix
