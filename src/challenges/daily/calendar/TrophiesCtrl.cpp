/*
 * Fills the trophies page with three shelves, each with a picture, a name, the rule for earning
 * the trophy and a count. The shelves are built once, and their counts are written later from the
 * daily record.
 */
#include "challenges/daily/calendar/TrophiesCtrl.h"

#include "challenges/daily/DailyRecord.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Vec2 kShelfSize{1024, 490};
// Exceeds the shelf's height by 20, the gap between shelves. Levels 1, 0 and -1 stand at y 522, 12
// and -498.
constexpr float kShelfPitch = 510;
constexpr float kMiddleShelfY = 12;
constexpr Vec2 kTrophyPlace{-280, 8};
// Text 520 wide around this x starts at -60, clear of the trophy picture, which ends at -280 + 173
// = -107.
constexpr float kWordsX = 200;

/// Returns the label for the count. `level` is -1, 0 or 1, from the bottom.
Text& addShelf(Node& page, int level, const std::string& picture, const Phrase& name,
               const Phrase& rule, Color metal) {
    const Slot place{{0, kMiddleShelfY + kShelfPitch * static_cast<float>(level)}, kShelfSize};
    Node& shelf = theme::plate(page, "ui/panel_dark", place).node();
    theme::picture(shelf, "ui/rays", {kTrophyPlace, Vec2(450)}, metal.withAlpha(0.7f));
    theme::picture(shelf, picture, {kTrophyPlace, {346, 380}});
    theme::lightLabel(shelf, name, {{kWordsX, 140}, {520, 100}}, 64).setColor(metal);
    theme::label(shelf, rule, {{kWordsX, 44}, {520, 96}}, theme::kCaptionFont, palette::kMist);
    return *theme::pill(shelf, "Count", "icons/trophy", {{kWordsX, -104}, {320, 130}}).amount;
}

} // namespace

TrophiesCtrl& TrophiesCtrl::add(Node& page) {
    constexpr Color kBronze = Color::hex(0xF2A873);
    constexpr Color kSilver = Color::hex(0xDCE6F5);
    auto& trophies = page.attach<TrophiesCtrl>();
    // The gold rule names no number, since it asks for all of a month's days and months differ in
    // length. The other two take theirs from the constants that also place the progress bar's
    // marks.
    trophies.Txt_G = &addShelf(page, 1, S_Golden, formText("dc_gold"),
                               formText("dc_trophy_all_days"), palette::kGold);
    trophies.Txt_S = &addShelf(page, 0, S_Silver, formText("dc_silver"),
                               formText("dc_trophy_days", DCMonthData::kSilverWins), kSilver);
    trophies.Txt_B = &addShelf(page, -1, S_Bronze, formText("dc_bronze"),
                               formText("dc_trophy_days", DCMonthData::kBronzeWins), kBronze);
    return trophies;
}

// Needs the labels that add has set. The calendar form calls it whenever it animates in, so the
// counts follow the record.
void TrophiesCtrl::UpdateTrophiesCount() {
    const DailyChallengeData& record = dailyRecord();
    Txt_B->setText(std::to_string(record.Bronze));
    Txt_S->setText(std::to_string(record.Silver));
    Txt_G->setText(std::to_string(record.Golden));
}

} // namespace vialmix
