#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "platform/Date.h"

namespace vialmix {

class CalendarDay;
class DailyChallengeCalendarUIForm;

/// The grid of days. It is built once in a scene, for the date on which it wakes.
class CalendarCtrl : public Behaviour {
public:
    /// Enough for 31 days that start on a Saturday.
    static constexpr int kCellCount = 40;
    static constexpr int kDaysInWeek = 7;

    /// The grid's today.
    Date now;
    /// In rows of seven, from Sunday.
    std::vector<CalendarDay*> Days;
    CalendarDay* SelectedDay = nullptr;

    /// Creates the cells.
    void Init();
    /// Gives the cells their dates, and selects today.
    void InitCalendar();
    void SelectDay(CalendarDay& day);
    void OnSelectDate(Date dateTime);
    /// Shows the button that suits the selected day.
    void HandleBtns();

private:
    void onWake() override;
    void onStart() override;
    /// Shares the grid's height among the weeks that reach that many cells.
    void spreadWeeks(int cellsInUse);

    DailyChallengeCalendarUIForm* CalendarUIForm = nullptr;
};

} // namespace vialmix
