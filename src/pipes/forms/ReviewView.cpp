/*
 * Registers a builder that lays out the review dialog and hands back its form. The star row is
 * served twice: `ReviewStarGroup` lights the pictures, while `ReviewUIForm` listens to the same
 * buttons to change the answers below.
 */
#include "pipes/forms/ReviewView.h"

#include "pipes/forms/ReviewStarGroup.h"
#include "pipes/forms/ReviewUIForm.h"
#include "ui/forms/UIManager.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr int kStarCount = 5;
constexpr Slot kStar{{0, 0}, {140, 140}};
constexpr Vec2 kFullButton{784, 148};

std::vector<Button*> addStars(Node& panel, Vec2 position) {
    Node& card = theme::card(panel, "StarCard", {position, {kFullButton.x, 190}}).node();
    // Five cells of 140 take 700 of the 740, which leaves 40 for spacing.
    Node& row = theme::row(card, "Stars", {{0, 0}, {740, kStar.size.y}});
    auto& group = row.attach<ReviewStarGroup>();
    for (int number = 1; number <= kStarCount; ++number) {
        Node& cell = theme::box(row, "Star" + std::to_string(number), kStar);
        Node& unlit = theme::picture(cell, "ui/star_off", kStar).node().setName("Background");
        // The group looks this picture up by the name "Star", so the name must stay. It begins
        // dark, as the show switches it on.
        theme::picture(unlit, "ui/star_on", kStar).node().setName("Star").setActive(false);
        group.stars.push_back(&theme::makeButton(cell));
    }
    // The form gets a copy of the list, but the pointers lead to the same buttons.
    return group.stars;
}

void addAnswers(ReviewUIForm& form, Node& panel, float y) {
    using theme::Tone;
    form.NotNow = &theme::textButton(panel, "NotNow", "icons/clock", formText("not_now"),
                                     {{0, y}, kFullButton}, Tone::Pale);
    // Shares its height with `NotNow`, as does `Feedback`, so both stay hidden until a star tap
    // swaps them in.
    form.Cancel = &theme::textButton(panel, "Cancel", "icons/close", formText("cancel"),
                                     {{-202, y}, theme::kHalfButton}, Tone::Pale);
    form.Feedback = &theme::textButton(panel, "Feedback", "icons/mail", formText("feedback"),
                                       {{202, y}, theme::kHalfButton});
    form.Cancel->node().setActive(false);
    form.Feedback->node().setActive(false);
}

UIForm& buildReviewForm(Node& node) {
    // `onWake` follows the form's button pointers, so they must all be set before it runs.
    auto& form = node.attach<ReviewUIForm>();
    Node& panel = *theme::dialog(node, viewText("rate_title"), {theme::kDialogWidth, 1240}).panel;
    theme::medallion(panel, "icons/heart", {0, 385}, 230);
    theme::body(panel, formText("review_question"), {{0, 195}, {780, 130}});
    form.Stars = addStars(panel, {0, 20});

    theme::textButton(panel, "OnReviewFail", "icons/star", formText("review_in_store"),
                      {{0, -185}, kFullButton}, theme::Tone::Green)
        .clicked.connect(&form, &ReviewUIForm::OnReviewFail);
    // At -352 and 148 high, this row spans -426 to -278, which is 19 below the store button's
    // lower edge at -259.
    addAnswers(form, panel, -352);
    theme::linkButton(panel, "OnReviewFinish", "icons/tick", formText("review_done"),
                      {{0, -502}, {kFullButton.x, theme::kMinTapSize}})
        .clicked.connect(&form, &ReviewUIForm::OnReviewFinish);
    return form;
}

} // namespace

void addReviewForm(PlayScene& scene) {
    scene.forms->addTemplate(ReviewUIForm::kId, buildReviewForm);
}

} // namespace vialmix
