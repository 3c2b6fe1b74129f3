/*
 * Opens each listed screen through the driver, runs one frame, calls the visitor and closes the
 * screen again, so that the next one does not open on top of it.
 */
#include "support/EveryScreen.h"

#include "engine/scene/Engine.h"
#include "ui/forms/UIForm.h"
#include "ui/forms/UIManager.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {

void visitEveryScreen(Player& player, const std::function<void(const std::string&)>& whileShown) {
    for (const std::string& name : ScreenDirectory::names()) {
        player.driver().open(name);
        player.wait(1.0 / Driver::kFramesPerSecond);
        if (whileShown) {
            whileShown(name);
        }
        // Plain views are hidden directly; forms are left to their manager below.
        engine().root().visit([](Node& node) {
            if (node.tag() == kScreenTag && !node.get<UIForm>()) {
                node.setActive(false);
            }
        });
        if (UIManager* forms = UIManager::Instance()) {
            forms->BackToGame();
        }
    }
}

} // namespace vialmix
