#pragma once

#include "challenges/battle/BattleScene.h"
#include "engine/math/Color.h"

namespace vialmix {

/// The list of tier rewards.
void addRewardView(BattleScene& scene);

/// What that reward grants, as pictures with their amounts: a strip of 340 by 76 units.
Node& addRewardGoods(Node& parent, int index, Vec2 position, Color ink);

} // namespace vialmix
