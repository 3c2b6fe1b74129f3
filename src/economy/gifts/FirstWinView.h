#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// The daily gift and its view, "firstWinView".
void addDailyGift(PlayScene& scene);

} // namespace vialmix
