#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// Gives the scene's form stack the template of `EndScreenUIForm`.
void addEndScreenForm(PlayScene& scene);

} // namespace vialmix
