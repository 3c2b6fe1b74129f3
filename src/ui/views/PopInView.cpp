/*
 * Runs a dialog's opening, closing and covering. Showing the node pops the panel in and dims the
 * backdrop; `CloseAct` reverses this and turns the node off at the end, which leads to `onDisable`
 * and a full reset. The buttons react only while the dialog is neither closing nor covered.
 */
#include "ui/views/PopInView.h"

#include "engine/scene/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/motion/GUITanChuActTool.h"

namespace vialmix {

namespace {

constexpr float kBackdropAlpha = 0.6f;
constexpr float kFadeTime = 0.2f;
constexpr float kCloseTime = 0.2f;

} // namespace

void PopInView::onEnable() {
    // It opens from a small size, so its first frames need only coarse pictures.
    engine().prepareToShow(node());
    if (isNeedOpenAct) {
        OpenAct();
    }
}

void PopInView::onDisable() {
    stopAnimation();
    setClosing(false);
    covering_.kill();
    covered_ = false;
    // `setClosing` may have left the group locked if the dialog was still covered, so opacity and
    // input are restored outright. A dialog without a group does not get one here.
    if (auto* group = node().get<CanvasGroup>()) {
        group->setAlpha(1).setInteractable(true);
    }
}

void PopInView::OpenAct() {
    stopAnimation();
    setClosing(false);
    fadeBackdrop(0, kBackdropAlpha);
    scaling_ = popIn(*openActTran).unscaled(pausesGame());
}

void PopInView::CloseBtn() {
    if (isNeedOpenAct) {
        CloseAct();
    } else {
        // Hidden this way the dialog never counts as closing, so `onClosing` is not called.
        node().setActive(false);
    }
}

void PopInView::CloseAct() {
    // A second tap during the shrinking is ignored, so the animation does not start over.
    if (closing_ || !isRunning()) {
        return;
    }
    stopAnimation();
    setClosing(true);
    // The backdrop clears as the panel shrinks, so what lies beneath, such as the level that a
    // claim has already started, comes forward with the panel's going.
    fadeBackdrop(kBackdropAlpha, 0);
    scaling_ = scaleTo(openActTran->setScale(1), 0.0f, kCloseTime)
                   .ease(Ease::Linear)
                   .unscaled(pausesGame())
                   .onComplete(this, [this] {
                       node().setActive(false);
                       // The panel is back at full size for a next showing that plays no opening
                       // animation.
                       openActTran->setScale(1);
                   });
}

void PopInView::setClosing(bool closing) {
    // Acts on a change only, so `onClosing` runs once for each closing.
    if (std::exchange(closing_, closing) == closing) {
        return;
    }
    updateInteractable();
    if (closing) {
        onClosing();
    }
}

void PopInView::setCovered(bool covered) {
    if (std::exchange(covered_, covered) == covered) {
        return;
    }
    updateInteractable();
    covering_.kill();
    covering_ = fadeTo(&group(), covered ? 0.0f : 1.0f, kFadeTime).ease(Ease::Linear).unscaled();
}

CanvasGroup& PopInView::group() {
    auto* group = node().get<CanvasGroup>();
    return group ? *group : node().attach<CanvasGroup>();
}

void PopInView::updateInteractable() {
    group().setInteractable(!closing_ && !covered_);
}

void PopInView::stopAnimation() {
    scaling_.kill();
    fading_.kill();
}

void PopInView::fadeBackdrop(float from, float to) {
    if (bg) {
        bg->setColor(kBlack.withAlpha(from));
        fading_ = fadeTo(bg, to, kFadeTime).ease(Ease::Linear).unscaled(pausesGame());
    }
}

} // namespace vialmix
