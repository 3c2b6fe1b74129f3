#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// The skin shop, its button in the feature bar and their badges.
void addSkinShop(PlayScene& scene);

} // namespace vialmix
