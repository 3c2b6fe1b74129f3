#include "tools/debug/DeveloperTools.h"

#include "engine/widgets/Canvas.h"
#include "platform/Settings.h"
#include "tools/debug/DebugPanel.h"
#include "tools/debug/Test.h"
#include "tools/debug/TestButtons.h"
#include "ui/game/PlayScene.h"
#include "ui/theme/Boxes.h"

namespace vialmix {
namespace {

/// Over every form, so that the shortcuts also work in the shop.
constexpr int kUnderTheViews = -1;

} // namespace

void addDeveloperTools(PlayScene& scene) {
    if (!settings().flag("developer")) {
        return;
    }
    Node& overlay = theme::sheet(scene.hud, "developer");
    overlay.attach<Canvas>(Layer::Views, kUnderTheViews);
    overlay.attach<Test>();
    addTestButtons(scene, overlay);
    if (scene.forms) {
        addDebugPanel(overlay);
    }
}

} // namespace vialmix
