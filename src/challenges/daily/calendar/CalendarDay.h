#pragma once

#include "core/state/DailyChallengeData.h"
#include "engine/scene/Node.h"

namespace vialmix {

class Button;
class CanvasGroup;
class Image;
class Text;

/// One cell of the calendar's grid. Scripts know a day of the shown month as "Day1" to "Day31".
class CalendarDay : public Behaviour {
public:
    static constexpr Vec2 kSize{138, 128};

    Image* Box = nullptr;
    Image* Select = nullptr;
    Image* Crown = nullptr;
    vialmix::Text* Text = nullptr;
    Date DateTime;
    int Day = 0;
    vialmix::DCDayData* DCDayData = nullptr;
    /// Of the whole cell, and of its two marks.
    CanvasGroup* cg = nullptr;
    CanvasGroup* Cg_Select = nullptr;
    CanvasGroup* Cg_Crown = nullptr;
    Button* btn = nullptr;

    /// The cell's template.
    static void build(Node& node);

    /// A date outside `month` hides the cell, and one after `now` cannot be chosen. Today's date is
    /// unlocked.
    void Init(Date dateTime, int month, Date now);
    void OnSelected() const;
    void OnDeselected() const;
    /// Takes the look of a won day, and marks `data` as won.
    void OnPassed(vialmix::DCDayData& data) const;
};

} // namespace vialmix
