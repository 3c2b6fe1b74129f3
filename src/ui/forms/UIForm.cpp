/*
 * Takes a form through showing and hiding. OnShow and OnHide block taps and start the subclass's
 * animation, whose end calls the matching End method to settle taps and visibility.
 */
#include "ui/forms/UIForm.h"

#include "engine/scene/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

void UIForm::onWake() {
    // Both components must be on the node by now, as later calls use them unchecked.
    canvas_ = node().get<Canvas>();
    group_ = node().get<CanvasGroup>();
}

void UIForm::SetSortOrder(int order) {
    sortOrder_ = order;
    canvas_->setSortOrder(order);
}

void UIForm::OnShow() {
    IsOnShow = true;
    node().setActive(true);
    // A form fades in from nothing, so its first frame draws none of it.
    engine().prepareToShow(node());
    setTaps(true, false);
    OnAnimationIn();
}

void UIForm::OnHide(bool destroy) {
    IsOnShow = false;
    // The form still blocks taps while it fades, so they do not reach what lies beneath.
    setTaps(true, false);
    OnAnimationOut(destroy);
}

void UIForm::OnAnimationInEnd() {
    setTaps(true, true);
}

void UIForm::OnAnimationOutEnd(bool destroy) {
    if (destroy) {
        node().destroy();
    }
    setTaps(false, false);
    node().setActive(false);
}

void UIForm::onBackKey() {
    UIManager::Instance()->CloseCurrentForm(false);
}

void UIForm::setTaps(bool blocks, bool reacts) {
    group_->setBlocksRaycasts(blocks);
    group_->setInteractable(reacts);
}

} // namespace vialmix
