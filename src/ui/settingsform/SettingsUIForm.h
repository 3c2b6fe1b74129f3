#pragma once

#include "ui/forms/DOTweenUIForm.h"

namespace vialmix {

class Button;
class Text;

/// The water scene's settings: two switches, and the ways to the shop, the languages and the maker.
class SettingsUIForm : public DOTweenUIForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::SettingsUIForm;

    Button* Back = nullptr;
    Button* Shop = nullptr;
    Button* Mail = nullptr;
    Button* Language = nullptr;
    Button* Share = nullptr;
    Button* PrivacyPolicy = nullptr;
    Text* Version = nullptr;

    void OnBackClicked();
    void OpenShop();
    void OnLanguageClick();
    void OnMailClick();
    void OnPrivacyPolicyClick();
    void OnShareClick();
    void OnShareShow();

private:
    void onWake() override;
};

} // namespace vialmix
