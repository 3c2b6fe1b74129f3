/*
 * Draws the month's wins as a bar with three trophy marks, and keeps the marks' labels from
 * crowding each other. Init places the marks by the length of the month, and UpdateProgress then
 * sizes the bar and lights the marks that are earned. Bar and marks share one width formula, so
 * the bar's end reaches a mark when its win count is reached. The labels are spaced separately, in
 * onUpdate, whenever their texts or the language change.
 */
#include "challenges/daily/calendar/ProgressBarCtrl.h"

#include <algorithm>
#include <array>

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
// Mark::add builds the trophy at this scale and show returns it there, so a fresh mark looks like
// an unearned one.
constexpr float kUnearnedScale = 0.8f;
constexpr Color kUnearnedTint = Color::hex(0x9891C8);
constexpr Slot kTrophy{{0, 0}, {128, 140}};
// Also enters spaceLabels, which needs the track's shift from the panel's middle to find the
// panel's sides.
constexpr Vec2 kTrackPlace{-24, -36};
constexpr Slot kLabel{{0, -56}, {256, 56}};
/// How near a label may come to the panel's side.
constexpr float kPanelMargin = 40;
/// Each round moves crowded labels apart and back inside the panel; three labels settle in a few.
constexpr int kSpacingRounds = 8;

// A share of 0 gives 41, 0.5 gives 395.5 and 1 gives 750, the length of the whole track.
float barWidth(float share) {
    return share * kBarSpan + kBarEnds;
}

} // namespace

ProgressBarCtrl::Mark ProgressBarCtrl::Mark::add(Node& track, std::string name,
                                                 const std::string& picture) {
    Node& post = theme::box(track, std::move(name), {.anchor = Anchor::Left});
    theme::picture(post, "ui/circle", {{0, 0}, {18, 18}}, palette::kInk);
    // The pivot at the foot makes the trophy grow upwards from the bar when show scales it.
    Node& trophy = theme::box(post, "Trophy", {{0, 28}, kTrophy.size}).setPivot(Anchor::Bottom);
    theme::picture(trophy, picture, kTrophy, kUnearnedTint);
    // The bright copy is a child of the trophy, over the tinted one, so it scales with it and only
    // its alpha has to change.
    Node& earned = trophy.setScale(kUnearnedScale).add("Earned");
    theme::glow(earned, {{0, 0}, Vec2(220)}, palette::kSunlight.withAlpha(0.6f));
    theme::picture(earned, picture, kTrophy);
    Text& label = theme::lightLabel(post, {}, kLabel, theme::kCaptionFont);
    return {&post, &trophy, &earned.attach<CanvasGroup>().setAlpha(0), &label.setWrap(false)};
}

// Puts the post at the middle of the bar's round end for that many wins: 15 of 30 gives 395.5 -
// 20.5 = 375. `totalDays` must be above zero, as it divides.
void ProgressBarCtrl::Mark::placeAt(int wins, int totalDays) {
    bindText(*label, formText("wins", wins));
    // Placed as it stands from left to right, so that it changes sides with the bar where the
    // labels read from right to left.
    at = barWidth(static_cast<float>(wins) / totalDays) - kBarEnds / 2;
    theme::place(*post, {{at, 0}, post->size(), Anchor::Left});
}

void ProgressBarCtrl::Mark::show(bool earned) const {
    scaleTo(trophy, earned ? 1 : kUnearnedScale, kChangeDuration).ease(Ease::OutBack);
    earnedLook->setAlpha(earned ? 1 : 0);
}

ProgressBarCtrl& ProgressBarCtrl::add(Node& parent, const Slot& slot) {
    Node& panel = theme::plate(parent, "ui/panel_dark", slot).node().setName("Progress");
    auto& progress = panel.attach<ProgressBarCtrl>();
    Node& track =
        theme::plate(panel, "ui/progress_track", {kTrackPlace, {barWidth(1), kBarHeight}}).node();
    const Slot empty{{0, 0}, {barWidth(0), kBarHeight}, Anchor::Left};
    // Pivoted on its left end, so that a change of width moves only the right end.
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
    // The text joined in onUpdate contains line breaks and so never equals an empty string, which
    // makes the next update space the labels for the new places.
    spacedFor_.clear();
}

void ProgressBarCtrl::onUpdate(float) {
    const std::string texts = Bronze.label->text() + '\n' + Silver.label->text() + '\n' +
                              Golden.label->text() + '\n' + textLanguage();
    if (texts != spacedFor_) {
        spacedFor_ = texts;
        spaceLabels();
    }
}

void ProgressBarCtrl::spaceLabels() {
    // Along the track from its left end, as the marks are placed.
    const float trackStart = node().size().x / 2 + kTrackPlace.x - barWidth(1) / 2;
    // Both limits are measured from the track's left end. In a panel 1024 wide the track starts at
    // 512 - 24 - 375 = 113, so labels may span -73 to 871.
    const float low = kPanelMargin - trackStart;
    const float high = node().size().x - kPanelMargin - trackStart;
    const std::array<Mark*, 3> marks{&Bronze, &Silver, &Golden};
    std::array<float, 3> middles{};
    std::array<float, 3> halves{};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        middles.at(i) = marks.at(i)->at;
        halves.at(i) = marks.at(i)->label->shownBounds().width() / 2;
    }
    for (int round = 0; round < kSpacingRounds; ++round) {
        for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
            // The gap between the facing edges, negative when they overlap. Middles 200 and 300
            // with halves of 60 give -20, so 92 is lacking; each moves by 46, to 154 and 346, and
            // the gap is then 72.
            const float room = middles.at(i + 1) - halves.at(i + 1) - middles.at(i) - halves.at(i);
            const float lacking = std::max(kLabelGap - room, 0.0f);
            middles.at(i) -= lacking / 2;
            middles.at(i + 1) += lacking / 2;
        }
        for (std::size_t i = 0; i < marks.size(); ++i) {
            // This can push a label back towards its neighbour, hence the repeated rounds. A label
            // must be no wider than the span between the limits, or std::clamp gets its bounds
            // reversed.
            middles.at(i) = std::clamp(middles.at(i), low + halves.at(i), high - halves.at(i));
        }
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const Mark& mark = *marks.at(i);
        // The label is a child of the post, so its place on the track becomes an offset from the
        // post.
        const Vec2 place{middles.at(i) - mark.at, kLabel.position.y};
        theme::place(mark.label->node(), {place, kLabel.size});
    }
}

void ProgressBarCtrl::UpdateProgress() {
    const DCMonthData& month = dailyMonth();
    // At zero wins the bar would still be as wide as its round ends, so it is hidden instead.
    Bar->setActive(month.Wins > 0);
    sizeTo(Bar, {barWidth(std::max(month.Percent(), 0.0f)), kBarHeight}, kChangeDuration);
    Bronze.show(month.Wins >= DCMonthData::kBronzeWins);
    Silver.show(month.Wins >= DCMonthData::kSilverWins);
    Golden.show(month.Percent() == 1);
}

} // namespace vialmix
