#pragma once

#include "ui/game/PlayScene.h"

namespace vialmix {

// Each gives the scene's form stack one template.

void addSettingsForm(PlayScene& scene);
void addLanguageForm(PlayScene& scene);
void addQuitForm(PlayScene& scene);

} // namespace vialmix
