#include "app/Scenes.h"

#include "app/BootScene.h"
#include "app/GameScenes.h"
#include "engine/scene/Engine.h"

namespace vialmix {

void defineScenes(Engine& engine) {
    engine.defineScene(kBootScene, "boot", buildBootScene);
    engine.defineScene(kBallScene, "ball", buildBallScene);
    engine.defineScene(kWaterScene, "water", buildWaterScene);
}

} // namespace vialmix
