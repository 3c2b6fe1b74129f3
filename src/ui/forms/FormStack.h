#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// Gives the scene its `UIManager`, with the roots and the handlers but no templates yet. `parent`
/// must come after the board in the tree, so that the controller wakes before the first form.
UIManager& addFormStack(PlayScene& scene, Node& parent);

} // namespace vialmix
