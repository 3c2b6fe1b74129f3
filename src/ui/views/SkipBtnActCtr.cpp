/*
 * Builds the hidden skip item and slides it in whenever it is enabled. Both buttons sit in the
 * same slot and lead to `OpenPassView`; the A/B switch is read at each showing and leaves one of
 * them visible.
 */
#include "ui/views/SkipBtnActCtr.h"

#include "core/state/Boosters.h"
#include "core/state/ContrastTestCtr.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "ui/theme/HudLayout.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

void SkipBtnActCtr::onEnable() {
    // Starts from `oriP` every time, even if an earlier slide was cut short.
    slide_ = moveTo(moveItem->setPosition(oriP), endP, actTime).ease(Ease::Linear);
    const bool showsTip = ContrastTestCtr::V40IsTip();
    tipBtn->setActive(showsTip);
    passBtn->setActive(!showsTip);
}

Node& addSkipButton(Node& parent) {
    Node& holder = theme::box(parent, "skipItem", hud::kSkip).setActive(false);
    const Slot filling{{0, 0}, hud::kSkip.size};
    auto& act = holder.attach<SkipBtnActCtr>();
    act.moveItem = &theme::box(holder, "moveItem", filling);
    // An item 100 wide starts 150 to the right and slides to `endP`, which is 0.
    act.oriP = {hud::kSkip.size.x * 1.5f, 0};

    const auto addButton = [&](const char* name, const char* icon) {
        Button& button = theme::iconButton(*act.moveItem, name, icon, filling, theme::Tone::Green);
        button.clicked.connect(&act, [] { GameSenceViewCtr::instance->OpenPassView(); });
        return &button.node();
    };
    act.tipBtn = addButton("tipBtn", boosterKind(BoostType::tip).icon);
    act.passBtn = addButton("passBtn", boosterKind(BoostType::pass).icon);
    return holder;
}

} // namespace vialmix
