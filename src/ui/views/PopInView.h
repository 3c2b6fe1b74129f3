#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class CanvasGroup;
class Image;

/// A dialog that pops in over a dimming backdrop when its node is shown, and shrinks away.
class PopInView : public Behaviour {
public:
    /// When clear, the dialog shows and hides at once.
    bool isNeedOpenAct = true;
    /// The panel that is scaled.
    Node* openActTran = nullptr;
    /// The backdrop; may be none.
    Image* bg = nullptr;
    /// The panel also fades as it shrinks away, so that it is gone before it is small.
    bool fadesAway = false;

    void OpenAct();
    void CloseAct();
    virtual void CloseBtn();
    /// Darkens the backdrop until nothing shows through it, for what changes beneath a dialog that
    /// has yet to leave. The backdrop clears again as the dialog shrinks away.
    void hideWhatLiesBeneath();

    /// It is shrinking away, and its buttons no longer react.
    bool isClosing() const { return closing_; }

    /// Fades it out of sight under a view that opened over it, or back. Its buttons do not react
    /// while it is hidden.
    void setCovered(bool covered);

protected:
    static constexpr float kFadeTime = 0.2f;

    void onEnable() override;
    void onDisable() override;

    /// Whether its animations play in real time.
    virtual bool pausesGame() const { return false; }
    /// It has begun to shrink away.
    virtual void onClosing() {}

private:
    void setClosing(bool closing);
    void stopAnimation();
    /// From the backdrop's present colour.
    void fadeBackdrop(float to, float seconds = kFadeTime, float delay = 0);
    CanvasGroup& group();
    CanvasGroup& panelGroup();
    void updateInteractable();

    Tween scaling_;
    Tween fading_;
    Tween panelFading_;
    Tween covering_;
    bool closing_ = false;
    bool covered_ = false;
};

} // namespace vialmix
