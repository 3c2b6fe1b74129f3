/*
 * Builds the views before and after a match and stores them in `scene.holder`.
 */
#pragma once

#include "challenges/battle/BattleScene.h"

namespace vialmix {

void addVersusView(BattleScene& scene);
void addResultView(BattleScene& scene);

} // namespace vialmix
