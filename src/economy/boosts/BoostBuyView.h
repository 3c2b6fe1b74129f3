#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

void addBoostBuyView(PlayScene& scene);

} // namespace vialmix
