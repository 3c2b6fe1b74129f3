#pragma once

#include "ui/forms/DOTweenUIForm.h"

namespace vialmix {

class Button;
class CalendarCtrl;
class ProgressBarCtrl;
class Text;
class TrophiesCtrl;

enum class CalendarPageEnum { Challenges, Trophies };

/// The entry to the daily challenge: a page with the month's days, and one with the trophies.
class DailyChallengeCalendarUIForm : public DOTweenUIForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::DailyChallengeCalendarUIForm;
    /// Absent until the calendar is first opened.
    static inline Handle<DailyChallengeCalendarUIForm> instance;

    Button* Btn_Back = nullptr;
    Button* Btn_Start = nullptr;
    Button* Btn_Unlock = nullptr;
    Button* Btn_Challenges = nullptr;
    Button* Btn_Trophies = nullptr;
    /// Slides under the active tab.
    Node* Selector = nullptr;
    Node* Pg_Chllenges = nullptr;
    Node* Pg_Trophies = nullptr;
    Text* Txt_Challenges = nullptr;
    Text* Txt_Trophies = nullptr;
    Text* Txt_Date = nullptr;
    Text* Txt_Wins = nullptr;
    Text* Txt_Crown = nullptr;
    vialmix::CalendarCtrl* CalendarCtrl = nullptr;
    vialmix::ProgressBarCtrl* ProgressBarCtrl = nullptr;
    vialmix::TrophiesCtrl* TrophiesCtrl = nullptr;
    /// Stands in the buttons' place while a won day is selected.
    Node* wonNote = nullptr;
    CalendarPageEnum CurrentPage = CalendarPageEnum::Challenges;

    void OnBackClick();
    void OnStartClick();
    void OnUnlockClick();
    void OnUnlockRwdADEnd();
    void OnChallengesClick();
    void OnTrophiesClick();
    void onBackKey() override { OnBackClick(); }

    void ShowStartBtn() { showDayAction(Cg_Start); }
    void ShowUnlockBtn() { showDayAction(Cg_Unlock); }
    void HideStartUnlockBtn() { showDayAction(nullptr); }
    static void HandleCG(CanvasGroup& cg, bool show);
    /// Shows the current page, and lights its tab.
    void HandleComponentsCanvasGroup();
    void UpdateWinsAndCrowns() const;

    /// Records a win of the selected day.
    void SelectDayPass(bool canCrown) const;

private:
    void onWake() override;
    void OnAnimationIn() override;

    void showDayAction(const CanvasGroup* action);
    void turnTo(CalendarPageEnum page, const Button& tab);

    CanvasGroup* Cg_Start = nullptr;
    CanvasGroup* Cg_Unlock = nullptr;
    CanvasGroup* Cg_Pg_Challenges = nullptr;
    CanvasGroup* Cg_Pg_Trophies = nullptr;
};

} // namespace vialmix
