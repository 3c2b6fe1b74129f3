#pragma once

#include "ui/forms/DOTweenUIForm.h"

namespace vialmix {

class Button;

/// Ends a lost attempt: the player tries the day again, or returns to the calendar.
class DailyChallengeLoseUIForm : public DOTweenUIForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::DailyChallengeLoseUIForm;

    Button* Btn_Restart = nullptr;
    Button* Btn_Back = nullptr;

    void OnBackClick();
    void OnRestartClick();
    /// Merely closing the form would leave the player on a board that is lost.
    void onBackKey() override { OnBackClick(); }

private:
    void onWake() override;
    void OnAnimationIn() override;
};

} // namespace vialmix
