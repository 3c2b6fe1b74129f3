#include "ui/forms/DOTweenUIForm.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/forms/BackHandler.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

namespace {

void allowBack(bool allowed) {
    UIManager::Instance()->BackHandler->CanBack = allowed;
}

} // namespace

void DOTweenUIForm::OnAnimationIn() {
    canvasGroup().setAlpha(0);
    fade(1).onComplete(this, [this] {
        allowBack(true);
        OnAnimationInEnd();
    });
}

void DOTweenUIForm::OnAnimationOut(bool destroy) {
    fade(0).onComplete(this, [this, destroy] {
        allowBack(true);
        OnAnimationOutEnd(destroy);
    });
}

Tween DOTweenUIForm::fade(float alpha) {
    // A fade-out left running would hide a form that has been shown again meanwhile.
    fade_.kill();
    allowBack(false);
    return fade_ = fadeTo(canvasGroup(), alpha, fadeTime);
}

} // namespace vialmix
