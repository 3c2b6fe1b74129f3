#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// `withSolution` is false for a game that has no replay to spend it on.
void addBoostBuyView(PlayScene& scene, bool withSolution);

} // namespace vialmix
