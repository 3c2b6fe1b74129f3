#pragma once

#include "challenges/battle/BattleScene.h"

namespace vialmix {

/// The view that offers stamina for an ad, and that ad's reward.
void addStaminaView(BattleScene& scene);

} // namespace vialmix
