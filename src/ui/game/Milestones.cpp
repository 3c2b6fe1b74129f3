/*
 * Counts level wins and, at seven fixed levels, compares the wins and ads since the previous
 * milestone with that milestone's minimums. Meeting both sends the attribution token and a "yes";
 * otherwise a "no" is logged with the reason.
 */
#include "ui/game/Milestones.h"

#include <algorithm>
#include <array>

#include "core/state/GameState.h"
#include "platform/EventLog.h"
#include "platform/Settings.h"

namespace vialmix {

namespace {

// `passes` and `interstitials` are minimums since the last milestone, not totals, because both
// counts restart there. Level 30 thus asks for 14 passes after level 15.
struct Milestone {
    int level;
    int passes;
    int interstitials;
};

/// In the order of the tokens in the setting `attribution_tokens`.
constexpr std::array<Milestone, 7> kMilestones{{
    {15, 13, 2},
    {30, 14, 4},
    {60, 27, 8},
    {150, 81, 23},
    {250, 90, 25},
    {500, 135, 38},
    {750, 135, 38},
}};

// The index is the milestone's place in kMilestones, so the table and the setting must keep the
// same order. A list that is too short sends nothing for the later milestones.
void sendAttribution(std::size_t milestone) {
    const std::vector<std::string> tokens = settings().list("attribution_tokens");
    if (milestone < tokens.size()) {
        eventLog().append("attribution", tokens[milestone]);
    }
}

// Called only when at least one of the two is false, so enough ads means that the passes fell
// short.
const char* shortfall(bool enoughPasses, bool enoughAds) {
    if (enoughAds) {
        return "levelsnotenough";
    }
    return enoughPasses ? "adsnotenough" : "NotLevelAndAds";
}

} // namespace

void countPassedLevel(int wonLevel) {
    // Counted before the comparison, so the win that reaches the milestone is included.
    GameState::lvPassCount.ChangeValue(1);
    const auto milestone = std::ranges::find(kMilestones, wonLevel, &Milestone::level);
    if (milestone == kMilestones.end()) {
        return;
    }

    const bool enoughPasses = GameState::lvPassCount.GetValue() >= milestone->passes;
    const bool enoughAds = GameState::innerAdCount.GetValue() >= milestone->interstitials;
    const std::string key = "levelcomplete" + std::to_string(wonLevel);
    if (enoughPasses && enoughAds) {
        sendAttribution(static_cast<std::size_t>(milestone - kMilestones.begin()));
        eventLog().append("analytics", "AdjustStatus", {{key, "yes"}});
    } else {
        eventLog().append("analytics", "AdjustStatus", {{key, "no"}});
        eventLog().append("analytics", "MaybeCheat", {{key, shortfall(enoughPasses, enoughAds)}});
    }
    // Both counts restart whether or not the milestone was met; a shortfall is not carried into
    // the next one.
    GameState::lvPassCount.SetValue(0);
    GameState::innerAdCount.SetValue(0);
}

} // namespace vialmix
