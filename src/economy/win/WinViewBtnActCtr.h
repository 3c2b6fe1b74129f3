#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// Slides a picture towards the win view's next button every few seconds.
class WinViewBtnActCtr : public Behaviour {
public:
    Node* img = nullptr;
    Node* ori = nullptr;
    Node* end = nullptr;

private:
    void onEnable() override { startRoutine(nudge()); }
    void onDisable() override;
    Routine nudge();

    Tween t;
};

} // namespace vialmix
