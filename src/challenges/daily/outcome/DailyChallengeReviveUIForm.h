#pragma once

#include "ui/forms/DOTweenUIForm.h"

namespace vialmix {

class Button;
class Text;

/// Offers a lost attempt more moves and time for an ad. Declining leads to the lose form.
class DailyChallengeReviveUIForm : public DOTweenUIForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::DailyChallengeReviveUIForm;

    Button* Btn_No = nullptr;
    Button* Btn_Yes = nullptr;
    Text* Subtitle = nullptr;

    void OnYesClick();
    void OnNoClick();
    void OnRwdADEnd();
    void onBackKey() override { OnNoClick(); }

private:
    void onWake() override;
};

} // namespace vialmix
