#pragma once

#include "ui/forms/DOTweenUIForm.h"

namespace vialmix {

class Button;

/// Asks before the back key ends the game.
class QuitConfirmUIForm : public DOTweenUIForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::QuitConfirmUIForm;

    Button* Cancel = nullptr;
    Button* Quit = nullptr;

    void OnCancelClicked();
    void OnQuitClicked();

private:
    void onWake() override;
};

} // namespace vialmix
