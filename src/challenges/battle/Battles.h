#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// Battles with all their views, the stamina clock and the profile editor.
void addBattles(PlayScene& playScene);

} // namespace vialmix
