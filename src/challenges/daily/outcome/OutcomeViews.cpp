/*
 * Builds the node trees of the three outcome forms and returns each form to its caller. Each
 * builder attaches its form class to the node, then creates the widgets and stores their addresses
 * in the form's public fields, which the revive form's onWake, for one, relies on. The end screen
 * starts from the shared victory stage, while the lose and revive forms start from
 * addIllustratedDialog and use the same slots for message and choices.
 */
#include "challenges/daily/outcome/OutcomeViews.h"

#include "challenges/daily/DailyRecord.h"
#include "challenges/daily/outcome/DailyChallengeEndScreenUIForm.h"
#include "challenges/daily/outcome/DailyChallengeLoseUIForm.h"
#include "challenges/daily/outcome/DailyChallengeReviveUIForm.h"
#include "economy/rewards/RewardPanels.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Slot kTrophy{{0, 24}, {420, 462}};
/// Under the bar, in its own space.
constexpr Slot kWinCount{{0, -70}, {560, 52}};
/// Lower than on the other end screen, to leave the count its line.
constexpr Slot kLeaveButton{VictoryForm::kButtonPlace - Vec2(0, 60), theme::kWideButton};

// The lose and revive forms share a layout.
constexpr Vec2 kDialogSize{theme::kDialogWidth, 1090};
// Fits under the picture of addIllustratedDialog: that one, 400 high around y 246, ends at 46, and
// this slot, 150 high around -30, starts at 45.
constexpr Slot kMessage{{0, -30}, {760, 150}};
constexpr Slot kMainChoice{{0, -220}, theme::kWideButton};
constexpr Slot kLesserChoice{{0, -400}, {theme::kWideButton.x, theme::kHalfButton.y}};

Node& addIllustratedDialog(Node& node, const Phrase& heading, const std::string& picture) {
    Node& panel = *theme::dialog(node, heading, kDialogSize).panel;
    theme::picture(panel, picture, {{0, 246}, {480, 400}});
    return panel;
}

} // namespace

UIForm& buildDailyEndScreen(Node& node) {
    auto& form = node.attach<DailyChallengeEndScreenUIForm>();
    addVictoryStage(form, formText("dc_won"));

    Node& stand = theme::box(node, "Trophy", {VictoryForm::kStageCentre});
    form.TrophyCg = &stand.attach<CanvasGroup>();
    // The same picture twice in one slot, grey below and coloured above. The vertical fill of the
    // upper one decides how much of the grey stays visible.
    form.emptyTrophy = &theme::greyed(theme::picture(stand, S_Bronze, kTrophy));
    form.Trophy = &theme::picture(stand, S_Bronze, kTrophy).setFill(Fill::Vertical);
    // Hangs under form.Progress, which this function does not set itself, so addVictoryStage has
    // to run before this line.
    form.WinCount = &theme::caption(*form.Progress, {}, kWinCount);
    form.RewardsCg = &RewardPanels::add(node, VictoryForm::kStageCentre);

    // Both buttons take the same slot and would cover each other if shown together.
    form.Btn_Next = &theme::textButton(node, "Btn_Next", "icons/next", formText("next"),
                                       kLeaveButton, theme::Tone::Green);
    form.Btn_Collect = &theme::textButton(node, "Btn_Collect", "icons/gift", viewText("ad_collect"),
                                          kLeaveButton, theme::Tone::Green);
    return form;
}

UIForm& buildDailyLoseForm(Node& node) {
    auto& form = node.attach<DailyChallengeLoseUIForm>();
    Node& panel = addIllustratedDialog(node, formText("dc_lost"), "daily/spilled");
    theme::body(panel, formText("dc_lost_note"), kMessage);
    form.Btn_Restart = &theme::textButton(panel, "Btn_Restart", "icons/restart",
                                          formText("dc_restart"), kMainChoice);
    form.Btn_Back = &theme::textButton(panel, "Btn_Back", "icons/calendar", formText("dc_back"),
                                       kLesserChoice, theme::Tone::Pale);
    return form;
}

UIForm& buildDailyReviveForm(Node& node) {
    auto& form = node.attach<DailyChallengeReviveUIForm>();
    Node& panel = addIllustratedDialog(node, formText("dc_revive"), "daily/stopwatch");
    // Left empty here, since the form's onWake writes the text with the numbers.
    form.Subtitle = &theme::body(panel, {}, kMessage);
    form.Btn_Yes = &theme::adButton(panel, "Btn_Yes", viewText("continue"), kMainChoice);
    form.Btn_No = &theme::textButton(panel, "Btn_No", "icons/flag", formText("dc_revive_no"),
                                     kLesserChoice, theme::Tone::Pale);
    return form;
}

} // namespace vialmix
