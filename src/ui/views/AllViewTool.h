#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Signal.h"
#include "ui/views/PopInView.h"

namespace vialmix {

/// The behaviour of every toggled view. A view is open while its node is active, and the one opened
/// last lies on top. A view hides the views beneath it, but a child view leaves in sight the view
/// that it belongs to.
class AllViewTool final : public PopInView {
public:
    /// Pauses the game while it is shown.
    bool isStopGame = false;
    /// It is opened from another view, and the back key closes it first.
    bool isSonView = false;
    /// A child view that hides the views beneath it all the same: a stage that fills the screen.
    bool coversAll = false;
    bool isUseBackClose = true;
    /// The end of a battle closes it, so that it does not wait under the result and cover the next
    /// race. Set it where the view is built.
    bool closesAtMatchEnd = false;
    /// Replaces the standard close when set.
    Callback<> closeAction;

    /// Raised when it has been hidden, by whatever means, unless the whole scene is ending.
    Signal<> closed;

    /// Shows the view, also when it is just closing. None does nothing.
    static void open(Node* view);
    /// `CloseBtn` of the view; none or a hidden view does nothing.
    static void close(Node* view);
    /// `CloseBtn` of every open view that the end of a battle closes.
    static void closeAtMatchEnd();
    /// Whether any view is open, or was until this very frame.
    static bool anyOpen();
    /// Returns once no view covers the board: the clocks of play wait in it.
    static Routine untilNoneOpen();
    /// The same for the views that are opened from another.
    static bool haveSonViewNow();

    void CloseBtn() override;
    void CloseAct_RankView() { CloseAct(); }

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float dt) override;
    void onClosing() override;
    bool pausesGame() const override { return isStopGame; }
};

} // namespace vialmix
