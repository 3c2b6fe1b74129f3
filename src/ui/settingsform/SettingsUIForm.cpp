/*
 * Wires up the settings form on waking and sends each button's tap either to the form stack or to
 * the device. Back, shop and language act on the form stack at once. Mail, privacy policy and
 * share go through one helper that puts them off for a moment before the platform is called.
 */
#include "ui/settingsform/SettingsUIForm.h"

#include "core/localisation/Phrase.h"
#include "core/services/analytics/FlurryManager.h"
#include "core/services/device/AndroidUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

namespace {

// The UI manager holds the action for `kLeaveDelay`, so the click handler returns before anything
// outside the game opens.
void afterTheWobble(Callback<> action) {
    UIManager::Instance()->DelayToDo(UIManager::kLeaveDelay, std::move(action));
}

} // namespace

void SettingsUIForm::onWake() {
    DOTweenUIForm::onWake();
    // The six buttons and the version text are used without a check, so they must be assigned
    // before the form wakes.
    Back->clicked.connect(this, &SettingsUIForm::OnBackClicked);
    Shop->clicked.connect(this, &SettingsUIForm::OpenShop);
    Language->clicked.connect(this, &SettingsUIForm::OnLanguageClick);
    Mail->clicked.connect(this, &SettingsUIForm::OnMailClick);
    PrivacyPolicy->clicked.connect(this, &SettingsUIForm::OnPrivacyPolicyClick);
    Share->clicked.connect(this, &SettingsUIForm::OnShareClick);
    Version->setText("v" + settings().text("version"));
}

void SettingsUIForm::OnBackClicked() {
    UIManager::Instance()->CloseCurrentForm(false);
}

void SettingsUIForm::OpenShop() {
    FlurryManager::Instance()->OnClickShop();
    UIManager::Instance()->ShowUIForm(UIFormEnum::ShopUIForm);
}

void SettingsUIForm::OnLanguageClick() {
    UIManager::Instance()->ShowUIForm(UIFormEnum::LanguageUIForm);
}

void SettingsUIForm::OnMailClick() {
    // The lambda captures nothing: the address is read from the settings when the delay ends, not
    // at the tap.
    const auto write = [] {
        AndroidUtils::FeedBack(settings().text("feedback_address"), "Feedback - Vialmix", "");
    };
    afterTheWobble({this, write});
}

void SettingsUIForm::OnPrivacyPolicyClick() {
    afterTheWobble({this, [] { device().openUrl(settings().text("privacy_url")); }});
}

void SettingsUIForm::OnShareClick() {
    afterTheWobble({this, &SettingsUIForm::OnShareShow});
}

// Runs after the delay, so the phrase is looked up at that moment.
void SettingsUIForm::OnShareShow() {
    AndroidUtils::NativeShare(formText("sharetext").text() + " " + AndroidUtils::storePage());
}

} // namespace vialmix
