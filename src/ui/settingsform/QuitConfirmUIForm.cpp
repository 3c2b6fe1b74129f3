/*
 * Connects the two buttons after the base class has woken: Cancel closes this form and leaves the
 * game running, while Quit asks the device to end it.
 */
#include "ui/settingsform/QuitConfirmUIForm.h"

#include "engine/widgets/Button.h"
#include "platform/Device.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

void QuitConfirmUIForm::onWake() {
    DOTweenUIForm::onWake();
    Cancel->clicked.connect(this, &QuitConfirmUIForm::OnCancelClicked);
    Quit->clicked.connect(this, &QuitConfirmUIForm::OnQuitClicked);
}

void QuitConfirmUIForm::OnCancelClicked() {
    UIManager::Instance()->CloseCurrentForm(false);
}

void QuitConfirmUIForm::OnQuitClicked() {
    device().requestQuit();
}

} // namespace vialmix
