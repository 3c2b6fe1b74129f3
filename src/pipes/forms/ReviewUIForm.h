#pragma once

#include <vector>

#include "ui/forms/DOTweenUIForm.h"

namespace vialmix {

class Button;

/// Asks for a review. Every way out destroys the form and leads to the end screen.
class ReviewUIForm : public DOTweenUIForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::ReviewUIForm;

    /// All five, the lowest first.
    std::vector<Button*> Stars;
    /// Gives way to `Cancel` and `Feedback` once a star is tapped.
    Button* NotNow = nullptr;
    Button* Cancel = nullptr;
    Button* Feedback = nullptr;

    void OnLowStarClick() { HandleReviewButtons(); }
    void OnHighStarClick() { HandleReviewButtons(); }
    void OnNotNowClick() { QuitReview(); }
    void OnCancelClick() { QuitReview(); }
    void OnFeedBackClick();
    /// The player has given a review, and is not asked again.
    void OnReviewFinish();
    /// The same, by way of the store's page.
    void OnReviewFail();
    void QuitReview();

    void onBackKey() override { QuitReview(); }

private:
    void onWake() override;
    void OnAnimationOut(bool destroy) override { OnAnimationOutEnd(destroy); }
    void HandleReviewButtons() const;
};

} // namespace vialmix
