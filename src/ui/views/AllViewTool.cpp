#include "ui/views/AllViewTool.h"

#include <algorithm>
#include <vector>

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

/// The open views, bottom first.
PerLaunch<std::vector<Handle<AllViewTool>>> stack;

/// The topmost view that covers, and is not leaving, hides all that lie beneath it. A child view
/// leaves what it lies on in sight, and so does a view on its way out.
void restack() {
    std::vector<Handle<AllViewTool>>& open = *stack;
    std::erase_if(open, [](const Handle<AllViewTool>& view) { return !view; });
    const auto covers = [](const Handle<AllViewTool>& view) {
        return (view->coversAll || !view->isSonView) && !view->isClosing();
    };
    const auto top = std::ranges::find_if(open.rbegin(), open.rend(), covers);
    const auto hidden = top == open.rend() ? 0 : open.rend() - top - 1;
    for (std::ptrdiff_t i = 0; i < std::ssize(open); ++i) {
        open[i]->setCovered(i < hidden && !open[i]->isClosing());
    }
}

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

void AllViewTool::closeAtMatchEnd() {
    const std::vector<Handle<AllViewTool>> open = *stack;
    for (const Handle<AllViewTool>& view : open) {
        if (view && view->closesAtMatchEnd) {
            close(&view->node());
        }
    }
}

bool AllViewTool::anyOpen() {
    return views->any();
}

Routine AllViewTool::untilNoneOpen() {
    while (anyOpen()) {
        co_await nextFrame();
    }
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
    stack->push_back(this);
    restack();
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
    std::erase(*stack, this);
    restack();
    if (!node().active()) {
        closed.emit();
    }
}

void AllViewTool::onClosing() {
    restack();
}

void AllViewTool::onUpdate(float) {
    if (isUseBackClose && keyDown("back") && (isSonView || !haveSonViewNow())) {
        CloseBtn();
    }
}

} // namespace vialmix
