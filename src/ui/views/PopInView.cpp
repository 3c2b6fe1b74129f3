#include "ui/views/PopInView.h"

#include "engine/scene/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/motion/GUITanChuActTool.h"
#include "ui/theme/Palette.h"

namespace vialmix {

namespace {

constexpr float kBackdropAlpha = 0.6f;
/// Nothing beneath shows through.
constexpr float kHidingAlpha = 1;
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
    if (auto* group = node().get<CanvasGroup>()) {
        group->setAlpha(1).setInteractable(true);
    }
    if (fadesAway) {
        panelGroup().setAlpha(1);
    }
}

void PopInView::OpenAct() {
    stopAnimation();
    if (fadesAway) {
        panelGroup().setAlpha(1);
    }
    setClosing(false);
    if (bg) {
        bg->setColor(kBlack.withAlpha(0));
    }
    fadeBackdrop(kBackdropAlpha);
    scaling_ = popIn(*openActTran).unscaled(pausesGame());
}

void PopInView::CloseBtn() {
    if (isNeedOpenAct) {
        CloseAct();
    } else {
        node().setActive(false);
    }
}

void PopInView::CloseAct() {
    if (closing_ || !isRunning()) {
        return;
    }
    stopAnimation();
    setClosing(true);
    if (fadesAway) {
        // The panel leaves first, and only then what lies beneath shows.
        const float half = kCloseTime / 2;
        panelFading_ =
            fadeTo(&panelGroup().setAlpha(1), 0, half).ease(Ease::Linear).unscaled(pausesGame());
        fadeBackdrop(0, half, half);
    } else {
        fadeBackdrop(0);
    }
    scaling_ = scaleTo(openActTran->setScale(1), 0.0f, kCloseTime)
                   .ease(Ease::Linear)
                   .unscaled(pausesGame())
                   .onComplete(this, [this] {
                       node().setActive(false);
                       openActTran->setScale(1);
                   });
}

void PopInView::hideWhatLiesBeneath() {
    if (bg && !closing_) {
        fading_.kill();
        // The night of the scenes' skies, which reads as a pause and not as a blank screen.
        bg->setColor(palette::kNight.withAlpha(bg->alpha()));
        fadeBackdrop(kHidingAlpha);
    }
}

void PopInView::setClosing(bool closing) {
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

CanvasGroup& PopInView::panelGroup() {
    auto* group = openActTran->get<CanvasGroup>();
    return group ? *group : openActTran->attach<CanvasGroup>();
}

void PopInView::updateInteractable() {
    group().setInteractable(!closing_ && !covered_);
}

void PopInView::stopAnimation() {
    scaling_.kill();
    fading_.kill();
    panelFading_.kill();
}

void PopInView::fadeBackdrop(float to, float seconds, float delay) {
    if (bg) {
        fading_ = fadeTo(bg, to, seconds).delay(delay).ease(Ease::Linear).unscaled(pausesGame());
    }
}

} // namespace vialmix
