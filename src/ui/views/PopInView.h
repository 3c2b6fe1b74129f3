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

    void OpenAct();
    void CloseAct();
    virtual void CloseBtn();

    /// It is shrinking away, and its buttons no longer react.
    bool isClosing() const { return closing_; }

    /// Fades it out of sight under a view that opened over it, or back. Its buttons do not react
    /// while it is hidden.
    void setCovered(bool covered);

protected:
    void onEnable() override;
    void onDisable() override;

    /// Whether its animations play in real time.
    virtual bool pausesGame() const { return false; }
    /// It has begun to shrink away.
    virtual void onClosing() {}

private:
    void setClosing(bool closing);
    void stopAnimation();
    void fadeBackdrop(float from, float to);
    CanvasGroup& group();
    void updateInteractable();

    Tween scaling_;
    Tween fading_;
    Tween covering_;
    bool closing_ = false;
    bool covered_ = false;
};

} // namespace vialmix
