#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class CanvasGroup;
class Text;

/// A short message that fades in and out over the forms.
class PopMsgHandler : public Behaviour {
public:
    Text* MsgText = nullptr;
    CanvasGroup* cg = nullptr;

    /// Replaces a message that is still up.
    void ShowMsgText(const std::string& text);

private:
    void onWake() override;

    Tween sq;
};

} // namespace vialmix
