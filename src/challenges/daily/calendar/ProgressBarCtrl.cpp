#include "challenges/daily/calendar/ProgressBarCtrl.h"

#include <algorithm>

#include "challenges/daily/DailyRecord.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

/// The bar is its round ends plus a share of the span.
constexpr float kBarEnds = 41;
constexpr float kBarSpan = 709;
constexpr float kBarHeight = 40.5f;
constexpr float kChangeDuration = 0.2f;
constexpr float kUnearnedScale = 0.8f;
constexpr Color kUnearnedTint = Color::hex(0x9891C8);
constexpr Slot kTrophy{{0, 0}, {128, 140}};

float barWidth(float share) {
    return share * kBarSpan + kBarEnds;
}

} // namespace

ProgressBarCtrl::Mark ProgressBarCtrl::Mark::add(Node& track, std::string name,
                                                 const std::string& picture) {
    Node& post = theme::box(track, std::move(name), {.anchor = Anchor::Left});
    theme::picture(post, "ui/circle", {{0, 0}, {18, 18}}, palette::kInk);
    Node& trophy = theme::box(post, "Trophy", {{0, 28}, kTrophy.size}).setPivot(Anchor::Bottom);
    theme::picture(trophy, picture, kTrophy, kUnearnedTint);
    Node& earned = trophy.setScale(kUnearnedScale).add("Earned");
    theme::picture(earned, "ui/glow", {{0, 0}, Vec2(220)}, palette::kSunlight.withAlpha(0.6f));
    theme::picture(earned, picture, kTrophy);
    Text& label = theme::lightLabel(post, {}, {{0, -56}, {216, 56}}, theme::kCaptionFont);
    return {&post, &trophy, &earned.attach<CanvasGroup>().setAlpha(0), &label.setWrap(false)};
}

void ProgressBarCtrl::Mark::placeAt(int wins, int totalDays) const {
    bindText(*label, formText("wins", wins));
    // Placed as it stands from left to right, so that it changes sides with the bar where the
    // labels read from right to left.
    theme::place(*post, {{barWidth(static_cast<float>(wins) / totalDays) - kBarEnds / 2, 0},
                         post->size(),
                         Anchor::Left});
}

void ProgressBarCtrl::Mark::show(bool earned) const {
    scaleTo(trophy, earned ? 1 : kUnearnedScale, kChangeDuration).ease(Ease::OutBack);
    earnedLook->setAlpha(earned ? 1 : 0);
}

ProgressBarCtrl& ProgressBarCtrl::add(Node& parent, const Slot& slot) {
    Node& panel = theme::plate(parent, "ui/panel_dark", slot).node().setName("Progress");
    auto& progress = panel.attach<ProgressBarCtrl>();
    Node& track =
        theme::plate(panel, "ui/progress_track", {{-24, -36}, {barWidth(1), kBarHeight}}).node();
    const Slot empty{{0, 0}, {barWidth(0), kBarHeight}, Anchor::Left};
    progress.Bar = &theme::plate(track, "ui/progress_fill", empty).node().setPivot(Anchor::Left);
    progress.Bronze = Mark::add(track, "Bronze", S_Bronze);
    progress.Silver = Mark::add(track, "Silver", S_Silver);
    progress.Golden = Mark::add(track, "Golden", S_Golden);
    return progress;
}

void ProgressBarCtrl::Init() {
    const int days = dailyMonth().TotalDays;
    Bronze.placeAt(DCMonthData::kBronzeWins, days);
    Silver.placeAt(DCMonthData::kSilverWins, days);
    Golden.placeAt(days, days);
}

void ProgressBarCtrl::UpdateProgress() {
    const DCMonthData& month = dailyMonth();
    Bar->setActive(month.Wins > 0);
    sizeTo(Bar, {barWidth(std::max(month.Percent(), 0.0f)), kBarHeight}, kChangeDuration);
    Bronze.show(month.Wins >= DCMonthData::kBronzeWins);
    Silver.show(month.Wins >= DCMonthData::kSilverWins);
    Golden.show(month.Percent() == 1);
}

} // namespace vialmix
