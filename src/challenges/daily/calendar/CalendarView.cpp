/*
 * Builds the node tree of the calendar form from fixed layout slots and stores the widgets in the
 * form's public pointers as it makes them. The form is attached first, because the helpers take it
 * and write into it while they add the challenges page and the tabs. The form's onWake reads those
 * pointers and the canvas groups attached here, so the whole tree has to stand before it runs.
 */
#include "challenges/daily/calendar/CalendarView.h"

#include "challenges/daily/calendar/CalendarCtrl.h"
#include "challenges/daily/calendar/CalendarDay.h"
#include "challenges/daily/calendar/DailyChallengeCalendarUIForm.h"
#include "challenges/daily/calendar/ProgressBarCtrl.h"
#include "challenges/daily/calendar/TrophiesCtrl.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/GridLayout.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

using Form = DailyChallengeCalendarUIForm;

// A month of 31 days that begins in the last column has six blank cells before it, and 6 + 31 = 37
// cells do not fit in five rows of seven.
constexpr int kMostWeeks = 6;
constexpr Vec2 kGridSize = CalendarDay::kSize * Vec2(CalendarCtrl::kDaysInWeek, kMostWeeks);

constexpr Slot kTitle{{0, hud::kTopRowY}, {720, 110}, Anchor::Top};
constexpr Slot kMonthPanel{{0, 254}, {1024, 1040}};
constexpr Slot kProgress{{0, -432}, {1024, 310}};
// Shared by both buttons and the won note, of which the form's showDayAction shows one at a time.
constexpr Slot kDayAction{{0, -682}, theme::kWideButton};
constexpr Slot kTabBar{{0, 98}, {1024, 148}, Anchor::Bottom};
constexpr Vec2 kTabSize{496, 128};

void addMonthHeader(Form& form, Node& panel) {
    constexpr float kY = 432;
    constexpr float kPillX = 346;
    constexpr Vec2 kPillSize{256, 76};
    form.Txt_Date = &theme::lightLabel(panel, {}, {{0, kY}, {400, 100}}, theme::kTitleFont);
    form.Txt_Date->setWrap(false);
    form.Txt_Wins = theme::pill(panel, "Wins", "ui/tick", {{-kPillX, kY}, kPillSize}).amount;
    form.Txt_Crown = theme::pill(panel, "Crowns", "daily/crown", {{kPillX, kY}, kPillSize}).amount;
}

void addWeekdayHeads(Node& panel) {
    // The row takes the grid's width, and its first name is Sunday's, so the days in the grid must
    // be laid out in weeks that begin on Sunday.
    Node& heads = theme::row(panel, "Weekdays", {{0, 328}, {kGridSize.x, 60}});
    for (const Phrase& name :
         {formText("weekday_sun"), formText("weekday_mon"), formText("weekday_tue"),
          formText("weekday_wed"), formText("weekday_thu"), formText("weekday_fri"),
          formText("weekday_sat")}) {
        theme::label(heads, name, {{0, 0}, {126, 60}}, theme::kCaptionFont, palette::kGold)
            .setWrap(false);
    }
}

void addDayActions(Form& form, Node& page) {
    form.wonNote = &theme::lightLabel(page, formText("dc_day_won"), kDayAction).node();
    form.Btn_Start = &theme::textButton(page, "Btn_Start", "icons/play", formText("dc_start"),
                                        kDayAction, theme::Tone::Green);
    form.Btn_Unlock = &theme::adButton(page, "Btn_Unlock", formText("dc_unlock"), kDayAction);
    theme::setTone(*form.Btn_Unlock, theme::Tone::Blue);
    // onWake fetches these groups from the two button nodes, and showDayAction dereferences them,
    // so neither may be left out.
    form.Btn_Start->node().attach<CanvasGroup>();
    form.Btn_Unlock->node().attach<CanvasGroup>();
}

Node& addPage(Node& parent, std::string name) {
    Node& page = theme::sheet(parent, std::move(name));
    // Pages are shown and hidden through this group's alpha and raycast blocking, and stay active
    // either way.
    page.attach<CanvasGroup>();
    return page;
}

void addChallengesPage(Form& form) {
    Node& page = addPage(form.node(), "Pg_Challenges");
    form.Pg_Chllenges = &page;

    Node& panel = theme::plate(page, "ui/panel_dark", kMonthPanel).node();
    addMonthHeader(form, panel);
    addWeekdayHeads(panel);
    // The grid spans y from -480 to 288 in the panel, which puts its top 10 below the foot of the
    // weekday names at 298 and its foot 40 above the panel's edge at -520.
    Node& grid = theme::box(panel, "Days", {{0, -96}, kGridSize});
    grid.attach<GridLayout>(CalendarDay::kSize).setColumns(CalendarCtrl::kDaysInWeek);
    form.CalendarCtrl = &grid.attach<CalendarCtrl>();

    form.ProgressBarCtrl = &ProgressBarCtrl::add(page, kProgress);
    addDayActions(form, page);
}

std::pair<Button*, Text*> addTab(Node& bar, std::string name, const std::string& icon,
                                 const Phrase& phrase, float x) {
    Node& tab = theme::box(bar, std::move(name), {{x, 0}, kTabSize});
    theme::picture(tab, icon, {{84, 4}, {72, 72}, Anchor::Left});
    Text& caption = theme::lightLabel(tab, phrase, {{52, 4}, {330, 96}}, 54).setWrap(false);
    return {&theme::makeButton(tab), &caption};
}

void addTabs(Form& form) {
    // Tabs 496 wide at -254 and 254 span -502 to -6 and 6 to 502, so 12 lies between them and 10
    // at each end of the 1024 bar.
    constexpr float kTabX = 254;
    Node& bar = theme::plate(form.node(), "ui/rounded", kTabBar, Color::hex(0x0A0822)).node();
    // A sibling of the tabs and of their size, so that the form can give it a tab's position
    // unchanged.
    form.Selector = &theme::plate(bar, "ui/button_purple", {{0, 0}, kTabSize}).node();
    std::tie(form.Btn_Challenges, form.Txt_Challenges) =
        addTab(bar, "Btn_Challenges", "icons/calendar", formText("dc_challenges"), -kTabX);
    std::tie(form.Btn_Trophies, form.Txt_Trophies) =
        addTab(bar, "Btn_Trophies", "icons/trophy", formText("dc_trophies"), kTabX);
}

} // namespace

UIForm& buildCalendarForm(Node& node) {
    auto& form = node.attach<Form>();
    theme::background(node, "backgrounds/bg_1").raycastTarget = true;
    form.Btn_Back = &theme::iconButton(node, "Btn_Back", "icons/back", hud::kSettings);
    theme::lightLabel(node, formText("daily_challenge"), kTitle, theme::kTitleFont);
    addChallengesPage(form);
    form.Pg_Trophies = &addPage(node, "Pg_Trophies");
    form.TrophiesCtrl = &TrophiesCtrl::add(*form.Pg_Trophies);
    addTabs(form);
    return form;
}

} // namespace vialmix
