/*
 * Builds the end screen's node tree and registers the builder as the template for its form id.
 * buildEndScreen attaches the form first, then fills in the pointers that the form's handlers use
 * without a null check, so a part left out here breaks them.
 */
#include "pipes/forms/EndScreenView.h"

#include "economy/gifts/GiftCtrl.h"
#include "economy/rewards/OpeningGift.h"
#include "economy/rewards/RewardPanels.h"
#include "engine/widgets/CanvasGroup.h"
#include "pipes/forms/EndScreenUIForm.h"
#include "ui/forms/UIManager.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Slot kGift{VictoryForm::kStageCentre, {420, 420}};
constexpr Slot kButtons{VictoryForm::kButtonPlace};
constexpr Slot kMainButton{{0, 0}, theme::kWideButton};

// Both groups share one place, and the form shows one at a time. The collect button takes the spot
// of the plain next button, with the link to pass 170 below it.
void addButtons(EndScreenUIForm& form) {
    Node& plain = theme::box(form.node(), "Case_1", kButtons);
    form.Case_1 = &plain.attach<CanvasGroup>();
    form.Case_1_Next = &theme::textButton(plain, "Case_1_Next", "icons/next", formText("next"),
                                          kMainButton, theme::Tone::Green);

    Node& full = theme::box(form.node(), "Case_2", kButtons);
    form.Case_2 = &full.attach<CanvasGroup>();
    form.Case_2_Collect =
        &theme::adButton(full, "Case_2_Collect", viewText("ad_collect"), kMainButton);
    form.Case_2_Next = &theme::linkButton(full, "Case_2_Next", "icons/next", formText("next"),
                                          {{0, -170}, {500, theme::kMinTapSize}});
}

UIForm& buildEndScreen(Node& node) {
    auto& form = node.attach<EndScreenUIForm>();
    addVictoryStage(form, formText("level_complete"));
    bindText(*form.ProgressCaption, viewText("battle_next_reward"));
    form.GiftCtrl = &GiftCtrl::build(node, kGift);
    form.GiftCloseCG = &form.GiftCtrl->node().attach<CanvasGroup>();
    // Uses the same slot as the filling gift, so that the open one appears exactly in its place.
    form.GiftOpen = &OpeningGift::add(node, kGift);
    form.RewardsCG = &RewardPanels::add(node, kGift.position);
    addButtons(form);
    return form;
}

} // namespace

void addEndScreenForm(PlayScene& scene) {
    scene.forms->addTemplate(EndScreenUIForm::kId, buildEndScreen);
}

} // namespace vialmix
