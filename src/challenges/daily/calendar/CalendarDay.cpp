/*
 * Builds one cell of the calendar and shows a day's state in it. build makes the parts without a
 * date, so Init has to run before the cell is selected; it ties the cell to the day's entry in the
 * record and sets its look. Highlight and crown are always present and are switched by their
 * alpha.
 */
#include "challenges/daily/calendar/CalendarDay.h"

#include "challenges/daily/DailyRecord.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Color kWonTint{0.6f, 0, 1, 1};
constexpr Color kFutureTint = Color::hex(0x453E8C, 0.6f);
constexpr float kNumberFont = 52;

} // namespace

void CalendarDay::build(Node& node) {
    auto& day = node.setSize(kSize).attach<CalendarDay>();
    day.cg = &node.attach<CanvasGroup>();
    day.Box = &theme::picture(node, "daily/day", {{0, 0}, {120, 112}}, palette::kPaper);
    day.Select = &theme::picture(node, "daily/selection", {{0, 0}, {152, 144}});
    day.Cg_Select = &day.Select->node().attach<CanvasGroup>().setAlpha(0);
    day.Text = &theme::label(node, {}, {{0, 3}, {104, 80}}, kNumberFont);
    day.Crown = &theme::picture(node, "daily/crown", {{42, 50}, {58, 50}});
    day.Cg_Crown = &day.Crown->node().setRotation(-18).attach<CanvasGroup>().setAlpha(0);
    day.btn = &theme::makeButton(node);
}

void CalendarDay::Init(Date dateTime, int month, Date now) {
    // Points into the record rather than at a copy, so setting Passed or Unlocked through it
    // changes the record itself.
    DCDayData = &dailyRecord().GetDCDayData(dateTime);
    DateTime = dateTime;
    Day = dateTime.day;
    Text->setText(std::to_string(Day));

    const bool inMonth = dateTime.month == month;
    // Days of other months turn invisible but keep their place in the grid. Future days of this
    // month stay visible and let presses through.
    cg->setAlpha(inMonth ? 1 : 0).setBlocksRaycasts(inMonth && dateTime <= now);
    if (inMonth) {
        node().setName("Day" + std::to_string(Day));
    }
    if (dateTime > now) {
        Box->setColor(kFutureTint);
        Text->setColor(kWhite);
    }
    // Comes after the future tint, so that a win's colours replace it.
    if (DCDayData->Passed == 1) {
        OnPassed(*DCDayData);
    }
    if (dateTime == now) {
        // Today is unlocked without payment. This happens before CalendarCtrl selects today, so
        // its button check already finds the day open.
        DCDayData->Unlocked = 1;
    }
}

void CalendarDay::OnSelected() const {
    Cg_Select->setAlpha(1);
}

void CalendarDay::OnDeselected() const {
    Cg_Select->setAlpha(0);
}

void CalendarDay::OnPassed(vialmix::DCDayData& data) const {
    // A win without a crown still gets the won colours, but its crown stays hidden.
    Cg_Crown->setAlpha(data.Crown == 1 ? 1 : 0);
    data.Passed = 1;
    Box->setColor(kWonTint);
    Text->setColor(kWhite);
}

} // namespace vialmix
