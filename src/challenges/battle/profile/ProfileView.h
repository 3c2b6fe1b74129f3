#pragma once

#include "challenges/battle/BattleScene.h"

namespace vialmix {

/// The editor of the avatar and the name.
void addProfileView(BattleScene& scene);

} // namespace vialmix
