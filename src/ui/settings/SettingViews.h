#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

/// Both variants of the settings view, and the rating view to which they lead.
void addSettingViews(PlayScene& scene);

} // namespace vialmix
