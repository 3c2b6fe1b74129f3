#include "app/Scenes.h"

#include "app/BootScene.h"
#include "app/GameScenes.h"
#include "core/services/Services.h"
#include "engine/scene/Engine.h"
#include "platform/Settings.h"
#include "tools/editor/LevelEditor.h"
#include "ui/effects/NoEffectPostProcess.h"

namespace vialmix {
namespace {

/// The launch's services wait for the boot scene, so the game reads the lists as they were saved.
void buildEditorScene(Node& root) {
    addSceneServices(root);
    addLevelEditor(root, settings().flag("bonus_levels"));
    // The pass copies every frame that is drawn, so the game scenes do without it.
    root.attach<NoEffectPostProcess>();
}

} // namespace

void defineScenes(Engine& engine) {
    engine.defineScene(kBootScene, "boot", buildBootScene);
    engine.defineScene(kBallScene, "ball", buildBallScene);
    engine.defineScene(kWaterScene, "water", buildWaterScene);
    engine.defineScene(kEditorScene, "editor", buildEditorScene);
}

} // namespace vialmix
