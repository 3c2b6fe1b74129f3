/*
 * Plays the toast whenever its node is enabled: banner and words run the same sweep at once, each
 * between its own markers. A sweep lasts 0.6 + 0.2 + 0.6 = 1.4 seconds, and the end of the words'
 * sweep hides the node, ready to be shown again.
 */
#include "challenges/battle/match/BattleToastAct.h"

#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {

namespace {

constexpr float kSweepTime = 0.6f;
constexpr float kHoldTime = 0.2f;

// The middle stop is x = 0 of the parent. Only the x of `end` is used, so the height stays that of
// `start`.
Sequence sweep(Graphic& graphic, const Node& start, const Node& end) {
    Node& node = graphic.node().setPosition(start.position());
    graphic.setAlpha(0);
    return sequence()
        .then(moveXTo(node, 0, kSweepTime))
        .with(fadeTo(graphic, 1, kSweepTime))
        .wait(kHoldTime)
        .then(moveXTo(node, end.position().x, kSweepTime).ease(Ease::Linear))
        .with(fadeTo(graphic, 0, kSweepTime).ease(Ease::Linear));
}

} // namespace

void BattleToastAct::onEnable() {
    for (Node* anchor : {toast_ori, toast_end}) {
        anchor->setSize({toast->node().size().x / 2, anchor->size().y});
    }
    sweep(toast->setColor(kWhite), *toast_ori, *toast_end);
    sweep(*txt, *txt_ori, *txt_end).onComplete(this, [this] { node().setActive(false); });
}

} // namespace vialmix
