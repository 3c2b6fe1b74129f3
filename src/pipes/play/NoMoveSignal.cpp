/*
 * Runs one endless pulse on the undo or the add-pipe button, beside the notice of GameDiedCtr;
 * stop ends both.
 */
#include "pipes/play/NoMoveSignal.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "pipes/hud/GameUIForm.h"
#include "ui/views/GameDiedCtr.h"

namespace vialmix {
namespace {

constexpr float kPauseSeconds = 3;
constexpr int kPulses = 3;
constexpr float kPulseScale = 1.2f;
constexpr float kSwellSeconds = 1;

} // namespace

void NoMoveSignal::ToolBlink(bool pipeAdded) {
    const GameUIForm& hud = *GameUIForm::instance;
    Node& button = (pipeAdded ? hud.Undo : hud.AddPipe)->node();
    GameDiedCtr::instance->Die();

    blinkSq.kill();
    blinkSq = sequence().wait(kPauseSeconds);
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        blinkSq.then(scaleTo(button, kPulseScale, kSwellSeconds))
            .then(scaleTo(button, 1, kSwellSeconds));
    }
    // One round lasts 9 seconds: a wait of 3, then three pulses of 2. A kill can come in
    // mid-pulse, so the button's size is restored then.
    blinkSq.loops(kForever).onKill(&button, [&button] { button.setScale(1); });
}

void NoMoveSignal::stop() {
    blinkSq.kill();
    GameDiedCtr::instance->CloseDie();
}

} // namespace vialmix
