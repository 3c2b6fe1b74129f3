#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// The lucky wheel, its button with the free-spin timer, and its prize view.
void addLuckyWheel(PlayScene& scene);

} // namespace vialmix
