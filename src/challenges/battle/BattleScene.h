#pragma once

#include "challenges/battle/BattleCtr.h"
#include "challenges/battle/BattleViewCtr.h"
#include "economy/stamina/TiLiCtr.h"
#include "ui/game/PlayScene.h"

namespace vialmix {

/// A game scene with the controllers that the builders of the battle views fill in and bind to.
struct BattleScene : PlayScene {
    BattleCtr& battle;
    BattleViewCtr& holder;
    TiLiCtr& stamina;
};

} // namespace vialmix
