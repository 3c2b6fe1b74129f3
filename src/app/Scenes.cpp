#include "app/Scenes.h"

#include "app/BootScene.h"
#include "app/GameScenes.h"
#include "core/services/Services.h"
#include "engine/scene/Engine.h"
#include "platform/Settings.h"
#include "tools/editor/LevelEditor.h"

namespace vialmix {
namespace {

/// The launch's services wait for the boot scene, so the game reads the lists as they were saved.
void buildEditorScene(Node& root) {
    addSceneServices(root);
    addLevelEditor(root, settings().flag("bonus_levels"));
}

} // namespace

void defineScenes(Engine& engine) {
    engine.defineScene(kBootScene, "boot", buildBootScene);
    engine.defineScene(kBallScene, "ball", buildBallScene);
    engine.defineScene(kWaterScene, "water", buildWaterScene);
    engine.defineScene(kEditorScene, "editor", buildEditorScene);
}

} // namespace vialmix
