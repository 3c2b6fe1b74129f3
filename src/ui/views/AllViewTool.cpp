#include "ui/views/AllViewTool.h"

#include "engine/scene/Engine.h"
#include "platform/PerLaunch.h"

namespace vialmix {

namespace {

/// Counts open views. One that closed in this frame still counts, so that a single press of the
/// back key never reaches what lay beneath it.
class OpenCount {
public:
    void opened() { ++count_; }
    void closed() {
        --count_;
        closedInFrame_ = engine().time().frame;
    }
    bool any() const { return count_ > 0 || closedInFrame_ == engine().time().frame; }

private:
    int count_ = 0;
    std::optional<std::uint64_t> closedInFrame_;
};

PerLaunch<OpenCount> views;
PerLaunch<OpenCount> sonViews;

} // namespace

void AllViewTool::open(Node* view) {
    if (!view) {
        return;
    }
    if (const auto* tool = view->get<PopInView>(); tool && tool->isClosing()) {
        view->setActive(false);
    }
    view->setActive(true);
}

void AllViewTool::close(Node* view) {
    if (view && view->active()) {
        view->get<AllViewTool>()->CloseBtn();
    }
}

bool AllViewTool::anyOpen() {
    return views->any();
}

bool AllViewTool::haveSonViewNow() {
    return sonViews->any();
}

void AllViewTool::CloseBtn() {
    if (closeAction) {
        closeAction();
    } else {
        PopInView::CloseBtn();
    }
}

void AllViewTool::onEnable() {
    node().moveToFront();
    PopInView::onEnable();
    views->opened();
    if (isSonView) {
        sonViews->opened();
    }
    if (isStopGame) {
        engine().setTimeScale(0);
    }
}

void AllViewTool::onDisable() {
    PopInView::onDisable();
    views->closed();
    if (isSonView) {
        sonViews->closed();
    }
    if (isStopGame) {
        engine().setTimeScale(1);
    }
    if (!node().active()) {
        closed.emit();
    }
}

void AllViewTool::onUpdate(float) {
    if (isUseBackClose && keyDown("back") && (isSonView || !haveSonViewNow())) {
        CloseBtn();
    }
}

} // namespace vialmix
