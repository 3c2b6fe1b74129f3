/*
 * Runs a replay as a special restart of the level and swaps the game's HUD for the replay bar
 * while it lasts. AdToTip settles the payment and StartTipAct restarts the level through Play,
 * while levelStarted shows the bar and sets the driver tapping. Whether the player stops, leaves
 * or starts another level, halt is the common step that stops the driver and restores time.
 */
#include "ballsort/replay/BallReplay.h"

#include "ballsort/GameManager.h"
#include "ballsort/replay/TipActCtr.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Button.h"
#include "ui/game/BoosterPayment.h"
#include "ui/game/PaidAnswers.h"
#include "ui/game/TimerNames.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

constexpr TimerName kInvokeShowTipActPassViewCall{"InvokeShowTipActPassView"};

constexpr float kEndViewDelay = 1.5f;
constexpr float kHandBackDelay = 1.2f;

} // namespace

void BallReplay::onWake() {
    bar.tipActZt->clicked.connect(this, &BallReplay::ZtTipAct);
    bar.tipActPlay->clicked.connect(this, &BallReplay::ZtTipAct);
    bar.stop->clicked.connect(this, &BallReplay::StopTipAct);
    bar.leave->clicked.connect(this, &BallReplay::PassTipAct);
    driver->stepStarted.connect(
        this, [this](int step) { bar.showProgress(step, game_.level.stepCount()); });
}

bool BallReplay::IsAlreadyTip() {
    return isAnswerPaid();
}

// payFor is reached only when the answer is not yet paid for, so a second viewing is not charged
// again.
void BallReplay::AdToTip() {
    if (!game_.level.offersReplay()) {
        GameSenceViewCtr::instance->LockBtn(kNoHint);
    } else if (IsAlreadyTip() || payFor(BoostType::tip)) {
        StartTipAct();
    }
}

void BallReplay::StartTipAct() {
    if (game_.level.offersReplay()) {
        markAnswerPaid();
        game_.Play({.isRestart = true, .isTipAct = true});
    }
}

void BallReplay::levelStarted() {
    // isShowing reads the bar, which still stands as the previous level left it, so this test has
    // to come before the bar is switched below.
    if (isShowing()) {
        halt();
    }
    // Drops an end view or a hand-back that is still pending from the level before.
    cancelAllInvokes();
    const bool replays = game_.isTipActing;
    game_.hud.root->setActive(!replays);
    tipActMask->setActive(replays);
    bar.root->setActive(replays);
    bar.showProgress(0, game_.level.stepCount());
    if (replays) {
        driver->TipAct();
    }
}

void BallReplay::ZtTipAct() const {
    const bool pauses = engine().timeScale() != 0;
    engine().setTimeScale(pauses ? 0 : 1);
    bar.showPaused(pauses);
}

void BallReplay::halt() const {
    driver->StopTipAct();
    // A replay that ends while paused would otherwise leave the engine at time scale 0.
    engine().setTimeScale(1);
    bar.showPaused(false);
}

void BallReplay::StopTipAct() {
    halt();
    AllViewTool::open(GameSenceViewCtr::instance->tipActPassView);
}

void BallReplay::solved() {
    game_.isTipActing = false;
    // The last move may land after the stop button, when the end view is already up.
    if (!driver->stop) {
        game_.hud.mask->setActive(true);
        invoke(kInvokeShowTipActPassViewCall, kEndViewDelay, &BallReplay::InvokeShowTipActPassView);
    }
}

void BallReplay::InvokeShowTipActPassView() {
    game_.hud.mask->setActive(false);
    StopTipAct();
}

// A second tap within the 1.2 seconds before the hand-back is ignored. halt sets the driver's stop
// flag, so a last move that lands during that delay makes solved skip the end view.
void BallReplay::PassTipAct() {
    if (!isShowing() || isInvoking(kInvokePassTipCall)) {
        return;
    }
    halt();
    game_.hud.mask->setActive(true);
    setActiveIfPresent(GameSenceViewCtr::instance->tipPassToast, true);
    invoke(kInvokePassTipCall, kHandBackDelay, &BallReplay::InvokePassTip);
}

void BallReplay::InvokePassTip() {
    game_.Play({.isRestart = true, .isTipActOver = true});
}

} // namespace vialmix
