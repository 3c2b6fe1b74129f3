/*
 * Connects the back button when the form wakes, after the base class's own set-up; a tap closes
 * the form.
 */
#include "ui/settingsform/LanguageUIForm.h"

#include "engine/widgets/Button.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

void LanguageUIForm::onWake() {
    DOTweenUIForm::onWake();
    Back->clicked.connect(this, &LanguageUIForm::OnBackClicked);
}

void LanguageUIForm::OnBackClicked() {
    UIManager::Instance()->CloseCurrentForm(false);
}

} // namespace vialmix
