/*
 * Marks a lost daily attempt with a sound and an analytics event as the form comes in, then waits
 * for one of two buttons. Each closes this form first, and then either shows the calendar or
 * restarts the challenge.
 */
#include "challenges/daily/outcome/DailyChallengeLoseUIForm.h"

#include "challenges/daily/DailyRecord.h"
#include "core/audio/AudioManager.h"
#include "core/services/analytics/FlurryManager.h"
#include "engine/widgets/Button.h"
#include "ui/forms/UIManager.h"
#include "ui/game/DailyGame.h"

namespace vialmix {

void DailyChallengeLoseUIForm::onWake() {
    DOTweenUIForm::onWake();
    Btn_Back->clicked.connect(this, &DailyChallengeLoseUIForm::OnBackClick);
    Btn_Restart->clicked.connect(this, &DailyChallengeLoseUIForm::OnRestartClick);
}

void DailyChallengeLoseUIForm::OnAnimationIn() {
    DOTweenUIForm::OnAnimationIn();
    AudioManager::Instance()->PlaySE(AudioClipEnum::sfx_dc_failed);
    // The reason is read from the current game, so the event has to be sent before a restart.
    const std::string reason(DailyGame::current()->loseReasonName());
    FlurryManager::Instance()->OnDailyEnd(dailyRecord().SelectDateString(), "lose", reason,
                                          dailyMonth().Wins);
}

void DailyChallengeLoseUIForm::OnBackClick() {
    UIManager::Instance()->CloseCurrentForm(false);
    UIManager::Instance()->ShowUIForm(UIFormEnum::DailyChallengeCalendarUIForm);
}

void DailyChallengeLoseUIForm::OnRestartClick() {
    UIManager::Instance()->CloseCurrentForm(false);
    DailyGame::current()->restartDailyChallenge();
}

} // namespace vialmix
