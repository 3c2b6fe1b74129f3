#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// The shop form and the claim form, for a scene that has a form stack.
void addShopForms(PlayScene& scene);

} // namespace vialmix
