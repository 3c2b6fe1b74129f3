#pragma once

#include "engine/scene/Signal.h"
#include "ui/views/PopInView.h"

namespace vialmix {

/// The behaviour of every toggled view. A view is open while its node is active, and the one opened
/// last lies on top.
class AllViewTool final : public PopInView {
public:
    /// Pauses the game while it is shown.
    bool isStopGame = false;
    /// It is opened from another view, and the back key closes it first.
    bool isSonView = false;
    bool isUseBackClose = true;
    /// Replaces the standard close when set.
    Callback<> closeAction;

    /// Raised when it has been hidden, by whatever means, unless the whole scene is ending.
    Signal<> closed;

    /// Shows the view, also when it is just closing. None does nothing.
    static void open(Node* view);
    /// `CloseBtn` of the view; none or a hidden view does nothing.
    static void close(Node* view);
    /// Whether any view is open, or was until this very frame.
    static bool anyOpen();
    /// The same for the views that are opened from another.
    static bool haveSonViewNow();

    void CloseBtn() override;
    void CloseAct_RankView() { CloseAct(); }

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float dt) override;
    bool pausesGame() const override { return isStopGame; }
};

} // namespace vialmix
