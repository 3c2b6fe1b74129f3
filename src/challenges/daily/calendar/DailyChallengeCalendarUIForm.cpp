/*
 * Runs the calendar screen: its two tabbed pages, the action offered for the selected day, and the
 * passage into and out of the daily game. A tab tap sets the current page and then redraws both
 * pages from it, while the selected day decides which button or note is shown. Unlocking goes
 * through a rewarded ad, whose callback unlocks the date and starts the game. A win is recorded
 * first, and the bar and the day's cell are refreshed from that record.
 */
#include "challenges/daily/calendar/DailyChallengeCalendarUIForm.h"

#include <fmt/core.h>

#include "challenges/daily/DailyRecord.h"
#include "challenges/daily/calendar/CalendarCtrl.h"
#include "challenges/daily/calendar/CalendarDay.h"
#include "challenges/daily/calendar/ProgressBarCtrl.h"
#include "challenges/daily/calendar/TrophiesCtrl.h"
#include "core/localisation/LocalizationManager.h"
#include "core/services/analytics/FlurryManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "ui/forms/FormAds.h"
#include "ui/forms/UIManager.h"
#include "ui/game/DailyGame.h"

namespace vialmix {

namespace {

constexpr float kSelectorSlide = 0.1f;
constexpr Color kIdleTab{0.5f, 0.5f, 0.5f, 1};

} // namespace

void DailyChallengeCalendarUIForm::onWake() {
    DOTweenUIForm::onWake();
    instance = this;
    Btn_Back->clicked.connect(this, &DailyChallengeCalendarUIForm::OnBackClick);
    Btn_Start->clicked.connect(this, &DailyChallengeCalendarUIForm::OnStartClick);
    Btn_Unlock->clicked.connect(this, &DailyChallengeCalendarUIForm::OnUnlockClick);
    Btn_Challenges->clicked.connect(this, &DailyChallengeCalendarUIForm::OnChallengesClick);
    Btn_Trophies->clicked.connect(this, &DailyChallengeCalendarUIForm::OnTrophiesClick);
    // The groups must be cached before the call to HandleComponentsCanvasGroup below, and before a
    // day's action is shown, since both dereference them.
    Cg_Start = Btn_Start->node().get<CanvasGroup>();
    Cg_Unlock = Btn_Unlock->node().get<CanvasGroup>();
    Cg_Pg_Challenges = Pg_Chllenges->get<CanvasGroup>();
    Cg_Pg_Trophies = Pg_Trophies->get<CanvasGroup>();
    // Set directly, without the slide that turnTo uses.
    Selector->setPosition(Btn_Challenges->node().position());
    HandleComponentsCanvasGroup();
}

void DailyChallengeCalendarUIForm::OnAnimationIn() {
    DOTweenUIForm::OnAnimationIn();
    TrophiesCtrl->UpdateTrophiesCount();
    // With no day selected there is no action to refresh.
    if (CalendarCtrl->SelectedDay) {
        CalendarCtrl->HandleBtns();
    }
    Txt_Date->setText(LocalizationManager::Instance()->GetDateLocalizedString());
    UpdateWinsAndCrowns();
}

void DailyChallengeCalendarUIForm::UpdateWinsAndCrowns() const {
    // Both counts are out of the month's days: 12 wins and 5 crowns in a month of 30 read "12/30"
    // and "5/30".
    const DCMonthData& month = dailyMonth();
    Txt_Wins->setText(fmt::format("{}/{}", month.Wins, month.TotalDays));
    Txt_Crown->setText(fmt::format("{}/{}", month.Crowns, month.TotalDays));
}

void DailyChallengeCalendarUIForm::OnBackClick() {
    UIManager::Instance()->ShowUIForm(UIFormEnum::GameUIForm);
    DailyGame::current()->leaveDailyChallenge();
}

void DailyChallengeCalendarUIForm::OnStartClick() {
    UIManager::Instance()->ShowUIForm(UIFormEnum::GameUIForm);
    DailyGame::current()->startDailyChallenge();
}

void DailyChallengeCalendarUIForm::OnUnlockClick() {
    // Nothing is unlocked here; the date stays locked unless the request calls OnUnlockRwdADEnd.
    requestFormAd({this, &DailyChallengeCalendarUIForm::OnUnlockRwdADEnd});
}

void DailyChallengeCalendarUIForm::OnUnlockRwdADEnd() {
    FlurryManager::Instance()->OnRewardShow("unlock_challenge");
    // The date is unlocked before OnStartClick starts the challenge, so the player goes straight
    // into the day without a second tap.
    dailyRecord().UnlockTheDate();
    ShowStartBtn();
    OnStartClick();
}

void DailyChallengeCalendarUIForm::OnChallengesClick() {
    turnTo(CalendarPageEnum::Challenges, *Btn_Challenges);
}

void DailyChallengeCalendarUIForm::OnTrophiesClick() {
    // A tap on the tab that is already open must not send another analytics event.
    if (CurrentPage != CalendarPageEnum::Trophies) {
        FlurryManager::Instance()->OnClickTrophies();
        turnTo(CalendarPageEnum::Trophies, *Btn_Trophies);
    }
}

void DailyChallengeCalendarUIForm::turnTo(CalendarPageEnum page, const Button& tab) {
    // Set before the redraw, which reads it. The pages swap at once, while the selector is still
    // sliding.
    CurrentPage = page;
    moveTo(Selector, tab.node().position(), kSelectorSlide);
    HandleComponentsCanvasGroup();
}

void DailyChallengeCalendarUIForm::HandleComponentsCanvasGroup() {
    const bool onTrophies = CurrentPage == CalendarPageEnum::Trophies;
    Txt_Challenges->setColor(onTrophies ? kIdleTab : kWhite);
    Txt_Trophies->setColor(onTrophies ? kWhite : kIdleTab);
    HandleCG(*Cg_Pg_Challenges, !onTrophies);
    HandleCG(*Cg_Pg_Trophies, onTrophies);
}

void DailyChallengeCalendarUIForm::HandleCG(CanvasGroup& cg, bool show) {
    // Alpha alone would leave a hidden page or button catching touches meant for the one shown in
    // its place.
    cg.setAlpha(show ? 1 : 0).setBlocksRaycasts(show);
}

// Pass Cg_Start, Cg_Unlock or null. Null matches neither group, so both buttons vanish and the won
// note takes their slot.
void DailyChallengeCalendarUIForm::showDayAction(const CanvasGroup* action) {
    HandleCG(*Cg_Start, action == Cg_Start);
    HandleCG(*Cg_Unlock, action == Cg_Unlock);
    wonNote->setActive(!action);
}

void DailyChallengeCalendarUIForm::SelectDayPass(bool canCrown) const {
    // Comes first, because UpdateProgress reads the month's counts. The header's texts are not
    // touched here; OnAnimationIn refreshes them.
    recordDailyWin(canCrown);
    ProgressBarCtrl->UpdateProgress();
    if (CalendarDay* day = CalendarCtrl->SelectedDay) {
        day->OnPassed(*day->DCDayData);
    }
}

} // namespace vialmix
