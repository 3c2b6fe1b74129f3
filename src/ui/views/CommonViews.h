#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// The lock flag, the dead-end toast and the short toasts.
void addToasts(PlayScene& scene);
/// The offer to skip a level, and the view after a replay.
void addBoosterViews(PlayScene& scene);
/// The notice that the device is offline, and its button for a launch without a connection.
void addNetView(PlayScene& scene);

} // namespace vialmix
