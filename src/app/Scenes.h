#pragma once

#include "core/state/SceneNumber.h"

namespace vialmix {

class Engine;

/// Tells the engine how to build each scene.
void defineScenes(Engine& engine);

} // namespace vialmix
