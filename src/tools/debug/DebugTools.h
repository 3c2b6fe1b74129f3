#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Button;
class CanvasGroup;

/// The debug panel's shortcuts.
struct DebugButtons {
    Button* NextLevel = nullptr;
    Button* LastLevel = nullptr;
    Button* ClearData = nullptr;
    Button* ChangeSkin = nullptr;
    Button* AddMoney = nullptr;
    Button* Flurry = nullptr;
    Button* WinGame = nullptr;
    Button* Save = nullptr;
    /// These two open the forms to which no level leads.
    Button* ShowReview = nullptr;
    Button* ShowEndScreen = nullptr;
    CanvasGroup* group = nullptr;
};

/// The pipe game's debug panel.
class DebugTools : public Behaviour {
public:
    Button* DebugSwitch = nullptr;
    /// The shortcuts are shown.
    bool debugOn = false;
    vialmix::DebugButtons DebugButtons;

private:
    void onStart() override;
    void show(bool on);
    void toggleFlurryMode() const;
};

} // namespace vialmix
