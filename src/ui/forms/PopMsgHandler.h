#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "ui/theme/Panels.h"

namespace vialmix {

class CanvasGroup;
class Image;
class Text;

/// A short message that fades in and out over the forms: over the play screen on the strip under
/// its feature row, over another form in the middle.
class PopMsgHandler : public Behaviour {
public:
    /// The words of the message.
    Text* MsgText = nullptr;
    /// The picture at the start of a message that has one.
    Image* MsgIcon = nullptr;
    /// On the plate that carries both, which fades as a whole.
    CanvasGroup* cg = nullptr;

    /// Replaces a message that is still up. `picture` goes on its left end; none for a plain
    /// message.
    void ShowMsgText(const std::string& text, const std::string& picture = {});

private:
    void onWake() override;
    theme::Flag flag() const;

    Tween sq;
};

} // namespace vialmix
