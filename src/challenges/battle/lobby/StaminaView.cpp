/*
 * Builds the stamina dialog and wires it to two controllers. The scene's `TiLiCtr` gets the texts
 * for the amount and the countdown, and the button calls `BattleCtr`. What a watched ad earns sits
 * apart from the button, in the handler registered for `AdGetBattleTili`.
 */
#include "challenges/battle/lobby/StaminaView.h"

#include "core/services/ads/AdHandlers.h"
#include "ui/theme/Theme.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

void addStaminaView(BattleScene& scene) {
    const DialogView dialog =
        addDialogView(scene, "tiliView", viewText("stamina"), {theme::kDialogWidth, 940});
    dialog.tool->isSonView = true;
    Node& panel = *dialog.panel;
    theme::rays(panel, {-170, 170}, 440);
    theme::picture(panel, "battle/stamina", {{-170, 170}, {280, 280}});

    TiLiCtr& stamina = scene.stamina;
    stamina.tiliText2 = &theme::label(panel, {}, {{170, 215}, {340, 130}}, theme::kHugeFont);
    Text& countdown = theme::label(panel, {}, {{205, 105}, {170, 70}}, 56, palette::kPurple);
    // The clock hangs on the countdown's node, so it moves and hides together with the text.
    theme::picture(countdown.node(), "icons/clock", {{-115, 0}, {56, 56}}, palette::kPurple);
    stamina.waitRecoverTimeText2 = &countdown;

    theme::body(panel, viewText("stamina_rule"), {{0, -110}, {760, 190}});
    theme::adButton(panel, "WatchAdToGetTili", viewText("stamina_offer", TiLiCtr::kPointsPerAd),
                    {{0, -320}, theme::kWideButton})
        .clicked.connect(&scene.battle, &BattleCtr::WatchAdToGetTili);
    // The handler sets a flag on the stamina controller and hides the view; it adds no points
    // itself. `dialog` ends with this function, so the closure keeps its own copy of the view
    // pointer.
    adHandlers().reward(AdType::AdGetBattleTili) = {&stamina, [&stamina, view = dialog.view] {
                                                        stamina.isAdAddTili = true;
                                                        view->setActive(false);
                                                    }};
    scene.holder.tiliView = dialog.view;
}

} // namespace vialmix
