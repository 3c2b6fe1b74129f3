/*
 * Sets an attempt's limits from the level's data and the pipes on the board, then counts them down
 * and decides the loss. The clock runs in a routine, while the pours are checked through
 * CheckOutOfMove; both end in lose, which stops the clock and opens the revive or the lose form.
 * GameRevived raises the limits and clears lost_, the flag that otherwise keeps a second loss and
 * a new countdown from starting.
 */
#include "pipes/play/DailyLimits.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/audio/AudioManager.h"
#include "core/localisation/Phrase.h"
#include "core/services/ads/ADManager_W.h"
#include "core/services/analytics/FlurryManager.h"
#include "core/state/DataManager.h"
#include "core/state/SaveHandler.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "pipes/GameManager_W.h"
#include "pipes/board/PipeManager.h"
#include "pipes/hud/GameUIForm.h"
#include "pipes/play/AnswerPlayback.h"
#include "pipes/play/LevelOutcome.h"
#include "pipes/play/PipeGuide.h"
#include "platform/Strings.h"
#include "rules/DailyTimeLimit.h"
#include "ui/forms/UIManager.h"
#include "ui/views/AllViewTool.h"

namespace vialmix {
namespace {

// A level that takes at least 12 steps allows 13 pours.
constexpr int kSpareMoves = 1;
constexpr int kWarningSeconds = 5;
/// A red that stays readable on the dark pill.
constexpr Color kWarningRed = Color::hex(0xFF6B6B);

} // namespace

void DailyLimits::StartDailyChallenge(bool /*restart*/, bool hintRestart) {
    Revived = false;
    lost_ = false;
    game_.UnlockedHint = false;

    DataManager& data = dataManager();
    // When the read fails, the data is emptied so that Init does not build on an earlier level's.
    if (!data.ReadDailyChallengeLevel(data.DailyChallengeData.DayOfYear)) {
        data.LevelData = {};
    }
    if (!hintRestart) {
        FlurryManager::Instance()->OnDailyStart(data.DailyChallengeData.SelectDateString());
    }
    game_.board->Init();
    MaxMove = data.LevelData.minSteps + kSpareMoves;
    MoveLeft = MaxMove;
    // The time limit depends on the number of pipes, so it is worked out after Init.
    const int pipes = static_cast<int>(game_.board->Pipes.size());
    TimeLeft = dailyTimeLimit(pipes);

    game_.guide->HideGuide();
    GameUIForm::instance->SetTools(true);
    GameUIForm::instance->ShowAnswerAD->setActive(true);
    UpdateDateText();
    UpdateMoveText();
    UpdateTimeText();
}

void DailyLimits::StartCountDown() {
    if (game_.isDaily() && !game_.playback->AutoPlay && !CountDownStarted && !lost_) {
        CountDownStarted = true;
        countDownCo = startRoutine(CountDownCo());
    }
}

void DailyLimits::StopCountDown() {
    CountDownStarted = false;
    stopRoutine(countDownCo);
}

Routine DailyLimits::CountDownCo() {
    // The second is taken off before it is waited for: from 3, the text shows 2, 1 and 0 a second
    // apart, and the loss follows one second after the 0.
    while (TimeLeft > 0) {
        if (--TimeLeft <= kWarningSeconds) {
            AudioManager::Instance()->PlaySE(AudioClipEnum::sfx_dc_beep);
        }
        UpdateTimeText();
        co_await seconds(1);
        // An open view holds back the next tick, and after the 0 the loss as well, until none is
        // open.
        co_await AllViewTool::untilNoneOpen();
    }
    OnTimeOut();
}

void DailyLimits::CheckOutOfMove() {
    if (MoveLeft <= 0) {
        lose(LoseReason::move);
    }
}

void DailyLimits::OnTimeOut() {
    lose(LoseReason::time);
}

// The flag can outlast the daily mode, as a normal level start does not clear it here; hence the
// second test.
bool DailyLimits::isLost() const {
    return lost_ && game_.isDaily();
}

void DailyLimits::lose(vialmix::LoseReason reason) {
    if (!game_.isDaily() || game_.AlreadyWon || lost_) {
        return;
    }
    lost_ = true;
    LoseReason = reason;
    game_.GameStatus = GameStatus::Lost;
    dataManager().SaveHandler->DailyChallengeSave = {};
    StopCountDown();

    const bool mayRevive = !Revived && ADManager_W::Instance()->IsInterLoaded();
    UIManager::Instance()->ShowUIForm(mayRevive ? UIFormEnum::DailyChallengeReviveUIForm
                                                : UIFormEnum::DailyChallengeLoseUIForm);
}

// Without the test, CloseCurrentForm could close a form that has nothing to do with a loss.
void DailyLimits::withdrawLoss() {
    if (isLost()) {
        lost_ = false;
        UIManager::Instance()->CloseCurrentForm(false);
    }
}

void DailyLimits::GameRevived() {
    const std::string date = dataManager().DailyChallengeData.SelectDateString();
    FlurryManager::Instance()->OnDailyRevive("Yes", date);
    Revived = true;
    lost_ = false;
    MaxMove += DailyGame::kReviveMoves;
    MoveLeft += DailyGame::kReviveMoves;
    // The clock is not restarted here. lose has cleared CountDownStarted, so the next
    // StartCountDown goes on from the raised TimeLeft.
    TimeLeft += DailyGame::kReviveSeconds;
    UpdateMoveText();
    UpdateTimeText();
    // Pours that landed after the loss may have solved the board without being judged, so the win
    // is looked for now.
    if (game_.board->CheckWin()) {
        game_.outcome->boardSolved();
    }
}

void DailyLimits::UpdateMoveText() const {
    GameUIForm::instance->MoveText->setText(
        fmt::format("{} / {}", game_.moveStack.size(), MaxMove));
}

void DailyLimits::UpdateTimeText() const {
    // The text turns red from 5 on, together with the beep, and white again when a revive lifts
    // the time above that.
    GameUIForm::instance->TimeText
        ->setText(formText("time").text() + ": " + IntToTimeString(TimeLeft))
        .setColor(TimeLeft > kWarningSeconds ? kWhite : kWarningRed);
}

void DailyLimits::UpdateDateText() const {
    const DailyChallengeData& record = dataManager().DailyChallengeData;
    GameUIForm::instance->DateText->setText(fmt::format("{}.{}", record.Month, record.Day));
}

std::string DailyLimits::IntToTimeString(int seconds) {
    return minutesAndSeconds(seconds);
}

} // namespace vialmix
