#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// Gives the scene's form stack the template of `ReviewUIForm`.
void addReviewForm(PlayScene& scene);

} // namespace vialmix
