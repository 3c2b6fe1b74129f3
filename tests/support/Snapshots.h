#pragma once

#include <string>

#include "rules/Board.h"
#include "tools/driver/Screen.h"
#include "ui/game/Game.h"

namespace vialmix {

Board toBoard(const BoardSnapshot& snapshot);

/// The scene, the open screens, the buttons within reach and the texts.
std::string describe(const Screen& screen);

} // namespace vialmix
