#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// The mode button, the cover and, in the ball scene, the pop-up that announces the water mode.
void addSceneSwitch(PlayScene& scene);

} // namespace vialmix
