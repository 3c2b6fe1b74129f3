#include "app/Scenes.h"

#include "engine/scene/Engine.h"

namespace vialmix {

void defineScenes(Engine& engine) {
    engine.defineScene(kBootScene, "boot", [](Node&) {});
}

} // namespace vialmix
