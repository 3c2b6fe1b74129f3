/*
 * Assembles the form manager: its three roots, the blocker, the top layer and the handlers for
 * messages, fireworks and the back key. The handlers sit on the manager's node, while the message
 * plate and the top layer hang under the scene's messages node. Fading forms reach the back
 * handler through the manager, so these pointers must be set before the first form is shown.
 */
#include "ui/forms/FormStack.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Particles.h"
#include "ui/forms/BackHandler.h"
#include "ui/forms/FireworkHandler.h"
#include "ui/forms/PopMsgHandler.h"
#include "ui/forms/UIManager.h"
#include "ui/motion/UIAdaptScreenSafeArea.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

PopMsgHandler& addPopMessage(Node& manager, Node& messages) {
    const theme::Flag flag = theme::flag(messages, "PopMsg", hud::kFlag);
    auto& handler = manager.attach<PopMsgHandler>();
    handler.MsgText = flag.text;
    handler.MsgIcon = flag.icon;
    // The group goes on the plate's root so that words and icon fade together.
    handler.cg = &flag.root->attach<CanvasGroup>();
    return handler;
}

FireworkHandler& addFireworks(Node& manager) {
    Node& burst = manager.add("Firework");
    // The burst needs a canvas of its own, since PlayFireWorks sets the sort order on it.
    burst.attach<Canvas>(Layer::Forms);
    auto& handler = manager.attach<FireworkHandler>();
    handler.Firework = &burst.attach<Particles>(ParticleStyle{
        .sprites = {Sprite("ui/sparkle"), Sprite("ui/circle")},
        .colors = {palette::kGameColors.begin(), palette::kGameColors.begin() + 4},
        .burst = 70,
        .life = {0.9f, 1.4f},
        .size = {16, 46},
        .speed = {250, 900},
        .gravity = 320,
        .drag = 2.4f,
        .endScale = 0.3f,
        .headStart = 0.2f,
    });
    return handler;
}

} // namespace

UIManager& addFormStack(PlayScene& scene, Node& parent) {
    Node& node = theme::sheet(parent, "UIManager");
    auto& forms = node.attach<UIManager>();
    // Listed in the order of UIRootEnum; keep the two in step.
    forms.UIRootList = {&theme::sheet(node, "SafeArea"), &theme::sheet(node, "Background"),
                        &theme::sheet(node, "FullScreenArea")};
    // The front entry is SafeArea, the only root that gets this behaviour.
    forms.UIRootList.front()->attach<UIAdaptScreenSafeArea>();
    // Starts inactive, because BackHandler drops the back key while it is active.
    forms.Blocker = &theme::blocker(scene.blockers, "Blocker").setActive(false);
    forms.TopLayer = &theme::sheet(scene.messages, "TopLayer");
    forms.PopMsgHandler = &addPopMessage(node, scene.messages);
    forms.FireworkHandler = &addFireworks(node);
    forms.BackHandler = &node.attach<BackHandler>();
    scene.forms = &forms;
    return forms;
}

} // namespace vialmix
