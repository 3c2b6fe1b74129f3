/*
 * Wires the review dialog's buttons and turns each answer into a way out. A star tap swaps the
 * single decline button for cancel and feedback. The exits all end in `QuitReview`, and the two
 * review answers first mark the player as having reviewed.
 */
#include "pipes/forms/ReviewUIForm.h"

#include "core/services/device/AndroidUtils.h"
#include "core/state/DataManager.h"
#include "engine/widgets/Button.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

void ReviewUIForm::onWake() {
    DOTweenUIForm::onWake();
    for (Button* star : Stars) {
        // Being last in `Stars` is what makes a star the high one, so the list must be filled, in
        // order, by now.
        star->clicked.connect(this, star == Stars.back() ? &ReviewUIForm::OnHighStarClick
                                                         : &ReviewUIForm::OnLowStarClick);
    }
    NotNow->clicked.connect(this, &ReviewUIForm::OnNotNowClick);
    Cancel->clicked.connect(this, &ReviewUIForm::OnCancelClick);
    Feedback->clicked.connect(this, &ReviewUIForm::OnFeedBackClick);
}

void ReviewUIForm::HandleReviewButtons() const {
    NotNow->node().setActive(false);
    Cancel->node().setActive(true);
    Feedback->node().setActive(true);
}

void ReviewUIForm::OnFeedBackClick() {
    AndroidUtils::FeedBack(settings().text("feedback_address"), "FeedBack - Vialmix", "");
    QuitReview();
}

void ReviewUIForm::OnReviewFinish() {
    dataManager().UserData.Reviewed = true;
    QuitReview();
}

void ReviewUIForm::OnReviewFail() {
    device().openUrl(AndroidUtils::storePage());
    OnReviewFinish();
}

void ReviewUIForm::QuitReview() {
    UIManager& forms = *UIManager::Instance();
    // Closing comes first because it acts on the current form, which would otherwise be the end
    // screen.
    forms.CloseCurrentForm(true);
    forms.ShowUIForm(UIFormEnum::EndScreenUIForm);
}

} // namespace vialmix
