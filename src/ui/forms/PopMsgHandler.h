#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "ui/theme/Panels.h"

namespace vialmix {

class CanvasGroup;

/// A short message that fades in and out over the forms: over the play screen on the strip under
/// its feature row, over another form in the middle.
class PopMsgHandler : public Behaviour {
public:
    theme::Flag Msg;
    CanvasGroup* cg = nullptr;

    /// Replaces a message that is still up. `picture` goes on its left end; none for a plain
    /// message.
    void ShowMsgText(const std::string& text, const std::string& picture = {});

private:
    void onWake() override;

    Tween sq;
};

} // namespace vialmix
