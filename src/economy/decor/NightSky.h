#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// The shooting stars, clouds and fireworks that may lie over background 1.
void addNightSky(PlayScene& scene);

} // namespace vialmix
