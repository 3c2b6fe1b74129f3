#pragma once

#include "challenges/tutorial/GuideCtr.h"
#include "ui/game/Game.h"
#include "ui/game/PlayScene.h"

namespace vialmix {

/// Gives `guide` the panels that this kind of game shows, and the feature buttons to hide.
void addTutorials(PlayScene& scene, GuideCtr& guide, GameKind kind);

} // namespace vialmix
