#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// The plain and the meter win view of both test groups, and that of the bonus level.
void addWinViews(PlayScene& scene);

} // namespace vialmix
