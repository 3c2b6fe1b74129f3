#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// "spinGiftView", which shows the wheel's prizes and the gift box.
void addPrizeView(PlayScene& scene);

} // namespace vialmix
