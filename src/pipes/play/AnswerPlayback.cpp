/*
 * Plays a level's stored solution by tapping the pipes as a player would, then hands the board
 * back. `StartTipAct` marks the answer paid, and the HUD then restarts the level and calls
 * `StartDCAutoPlay`. The playback ends through `finish`, the skip button or the stop button, which
 * all pass through `beginEnding`. `reset` clears whatever any of these left pending.
 */
#include "pipes/play/AnswerPlayback.h"

#include <string>

#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "engine/scene/Engine.h"
#include "pipes/GameManager_W.h"
#include "pipes/board/Pipe.h"
#include "pipes/board/PipeManager.h"
#include "pipes/hud/GameUIForm.h"
#include "pipes/play/DailyLimits.h"
#include "platform/Log.h"
#include "ui/game/PaidAnswers.h"
#include "ui/game/TimerNames.h"
#include "ui/views/BtnTipCtr.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

constexpr int kFirstLevelWithAnswer = 4;
constexpr float kOpeningPause = 0.3f;
constexpr float kPauseBeforeLift = 0.4f;
constexpr float kPauseBeforePour = 0.2f;
constexpr float kHandBackDelay = 1.2f;
constexpr float kDailyReturnTime = 0.3f;

const ReplayBar& controls() {
    return GameUIForm::instance->playbackBar;
}

} // namespace

bool AnswerPlayback::hasAnswer() const {
    // Below level 4 normal play offers no answer, even if the data holds one. Daily challenges are
    // exempt from that limit.
    const bool isLesson = !game_.isDaily() && GameState::chosenLevel() < kFirstLevelWithAnswer;
    return !isLesson && dataManager().LevelData.hasSolution();
}

bool AnswerPlayback::IsAlreadyTip() const {
    return isAnswerPaid();
}

void AnswerPlayback::OnShowAnswerRwdADEnd() {
    game_.daily->withdrawLoss();
    StartTipAct();
    game_.UnlockedHint = true;
    GameUIForm::instance->ShowAnswerPage();
}

void AnswerPlayback::StartTipAct() {
    setPaused(false);
    markAnswerPaid();
    BtnTipCtr::Instance()->SetTip(true);
}

void AnswerPlayback::StartDCAutoPlay() {
    AutoPlay = true;
    boardBlocker->setActive(true);
    if (game_.isDaily()) {
        game_.board->returnTime = kDailyReturnTime;
    }
    autoPlayCo = startRoutine(AutoPlayCo());
}

Routine AnswerPlayback::AutoPlayCo() {
    // Copied because the routine sleeps between taps, and must not depend on level data that could
    // change meanwhile.
    const std::vector<int> path = dataManager().LevelData.hintPath;
    // Entries come in pairs, the pipe to lift and the pipe to pour into: 6 entries make 3 steps.
    // An odd last entry is dropped.
    const int steps = static_cast<int>(path.size()) / 2;
    // The path counts pipes from 1, so entry 1 taps `Pipes` at 0. An entry out of range makes `at`
    // throw.
    const auto tap = [&](int index) { game_.board->Pipes.at(path[index] - 1)->OnPointerDown(); };
    const auto boardIsAtRest = [this] { return AutoPlayNext; };

    AutoPlayNext = true;
    controls().showProgress(0, steps);
    co_await seconds(kOpeningPause);
    for (int step = 0; step < steps; ++step) {
        co_await until(boardIsAtRest);
        co_await seconds(kPauseBeforeLift);
        logInfo("AutoPlayCo  " + std::to_string(2 * step));
        tap(2 * step);
        co_await seconds(kPauseBeforePour);
        tap(2 * step + 1);
        // Holds the next step back until the flag is raised again from outside this routine, so
        // that a pour can settle first.
        AutoPlayNext = false;
        controls().showProgress(step + 1, steps);
        co_await nextFrame();
    }
    logError("AutoPlayCo");
}

void AnswerPlayback::ZtTipAct() {
    if (AutoPlay && !ending_) {
        setPaused(!paused_);
    }
}

void AnswerPlayback::setPaused(bool paused) {
    // A time scale that the playback did not set belongs to a pausing view.
    if (std::exchange(paused_, paused) != paused) {
        // Reached only when the flag flips: clearing a pause that was not set leaves the time
        // scale alone.
        engine().setTimeScale(paused ? 0.0f : 1.0f);
    }
    controls().showPaused(paused);
}

void AnswerPlayback::beginEnding() {
    stopRoutine(autoPlayCo);
    // Lifts a pause before the ending flag blocks `ZtTipAct`, or time would stay stopped with no
    // button to restart it.
    setPaused(false);
    ending_ = true;
    controls().setInteractable(false);
}

void AnswerPlayback::finish() {
    AutoPlay = false;
    delayToEndDCAutoPlayCo = startRoutine(handBackLater());
}

Routine AnswerPlayback::handBackLater() {
    beginEnding();
    GameSenceViewCtr::instance->tipPassToast->setActive(true);
    co_await seconds(kHandBackDelay);
    InvokePassTip();
}

void AnswerPlayback::EndDCAutoPlay_btn() {
    // Also drops a hand-back that `finish` has already started, so that the restart is not run
    // twice.
    EndDCAutoPlay();
    PassTipAct();
}

void AnswerPlayback::PassTipAct() {
    beginEnding();
    GameSenceViewCtr::instance->tipPassToast->setActive(true);
    invoke(kInvokePassTipCall, kHandBackDelay, &AnswerPlayback::InvokePassTip);
}

void AnswerPlayback::StopTipAct() {
    beginEnding();
    // Unlike the other two endings, this one schedules no restart and only brings up the view.
    GameSenceViewCtr::instance->tipActPassView->setActive(true);
    EndDCAutoPlay();
}

void AnswerPlayback::InvokePassTip() {
    game_.GameRestart(true);
}

void AnswerPlayback::EndDCAutoPlay() {
    stopRoutine(autoPlayCo);
    stopRoutine(delayToEndDCAutoPlayCo);
}

void AnswerPlayback::reset() {
    // The waiting routines and the delayed call go first, so that no late hand-back restarts the
    // level that follows.
    EndDCAutoPlay();
    cancelInvoke(kInvokePassTipCall);
    setPaused(false);
    AutoPlay = false;
    ending_ = false;
    boardBlocker->setActive(false);
    controls().setInteractable(true);
    game_.board->returnTime = PipeManager::kUsualReturnTime;
}

} // namespace vialmix
