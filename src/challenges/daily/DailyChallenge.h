#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// Gives the scene's form stack the calendar and the end, lose and revive forms of the daily
/// challenge, and has every daily win recorded.
void addDailyChallenge(PlayScene& scene);

} // namespace vialmix
