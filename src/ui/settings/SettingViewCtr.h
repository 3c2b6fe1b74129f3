#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "ui/theme/Controls.h"

namespace vialmix {

/// The toggled settings view: its switches, the privacy page and the contact mail.
class SettingViewCtr : public Behaviour {
public:
    theme::ToggleRow soundOn;
    /// Vibration.
    theme::ToggleRow tipOn;
    theme::ToggleRow hintOn;
    theme::ToggleRow aiMoveOn;
    /// The win view's confetti. Only one variant of the view has this row.
    theme::ToggleRow twOn;
    std::string privacyPolocyLink;

    void SoundBtn();
    void TipBtn();
    void HintBtn();
    void AIMoveBtn();
    void TwBtn();
    /// Opens the privacy page.
    void Btn() const;
    void E_mail();

    /// `s` repeated `a` times.
    static std::string GetNewLine(int a, const std::string& s);

private:
    void onEnable() override { showMarks(); }
    void showMarks() const;
};

} // namespace vialmix
