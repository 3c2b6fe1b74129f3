/*
 * Declares the form around the language list, whose builder must set Back before the form wakes.
 */
#pragma once

#include "ui/forms/DOTweenUIForm.h"

namespace vialmix {

class Button;

/// Holds the language list.
class LanguageUIForm : public DOTweenUIForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::LanguageUIForm;

    Button* Back = nullptr;

    void OnBackClicked();

private:
    void onWake() override;
};

} // namespace vialmix
