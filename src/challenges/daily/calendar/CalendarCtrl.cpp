/*
 * Fills the month's grid and handles the choice of a day. Waking creates the cells and fixes
 * today's date; starting gives the cells their dates, selects today and then refreshes the form's
 * totals and progress. A selection, by press or by code, goes through SelectDay, which moves the
 * highlight, tells the record and sets the form's button.
 */
#include "challenges/daily/calendar/CalendarCtrl.h"

#include "challenges/daily/DailyRecord.h"
#include "challenges/daily/calendar/CalendarDay.h"
#include "challenges/daily/calendar/DailyChallengeCalendarUIForm.h"
#include "challenges/daily/calendar/ProgressBarCtrl.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "platform/Clock.h"

namespace vialmix {

void CalendarCtrl::onWake() {
    Init();
    now = wallClock().today();
}

void CalendarCtrl::onStart() {
    // The form must be found before InitCalendar, whose selection of today already uses it to set
    // the button.
    CalendarUIForm = node().getInParents<DailyChallengeCalendarUIForm>();
    InitCalendar();
    CalendarUIForm->UpdateWinsAndCrowns();
    CalendarUIForm->ProgressBarCtrl->Init();
    CalendarUIForm->ProgressBarCtrl->UpdateProgress();
}

void CalendarCtrl::Init() {
    for (int i = 0; i < kCellCount; ++i) {
        CalendarDay* day = node().spawn("Cell", CalendarDay::build).get<CalendarDay>();
        day->btn->clicked.connect(this, [this, day] { SelectDay(*day); });
        Days.push_back(day);
    }
}

void CalendarCtrl::InitCalendar() {
    DailyChallengeData& data = dailyRecord();
    data.ThisMonth = &data.GetMonthData(now);

    const Date first = now.firstOfMonth();
    // Cells before the 1st take the end of the previous month. If the 1st is a Wednesday, the
    // offset is 3: cell 0 lies 3 days before the 1st, and the 10th is in cell 3 + 10 - 1 = 12.
    const int offset = first.weekday();
    for (int i = 0; i < kCellCount; ++i) {
        Days[i]->Init(first.plusDays(i - offset), first.month, now);
    }
    spreadWeeks(offset + now.daysInMonth());
    SelectDay(*Days[offset + now.day - 1]);
}

void CalendarCtrl::spreadWeeks(int cellsInUse) {
    // Rounds up to whole weeks: 3 + 31 = 34 cells need 5 rows, and 6 + 31 = 37 need 6.
    const int weeks = (cellsInUse + kDaysInWeek - 1) / kDaysInWeek;
    node().get<GridLayout>()->setCellSize(node().size() / Vec2(kDaysInWeek, weeks));
}

void CalendarCtrl::SelectDay(CalendarDay& day) {
    if (SelectedDay) {
        SelectedDay->OnDeselected();
    }
    SelectedDay = &day;
    day.OnSelected();
    OnSelectDate(day.DateTime);
    HandleBtns();
}

void CalendarCtrl::OnSelectDate(Date dateTime) {
    dailyRecord().selectDate(dateTime);
}

void CalendarCtrl::HandleBtns() {
    const DCDayData& day = *SelectedDay->DCDayData;
    // Passed is tested first, because a won day may be unlocked as well and must still offer
    // neither button.
    if (day.Passed == 1) {
        CalendarUIForm->HideStartUnlockBtn();
    } else if (day.Unlocked == 1) {
        CalendarUIForm->ShowStartBtn();
    } else {
        CalendarUIForm->ShowUnlockBtn();
    }
}

} // namespace vialmix
