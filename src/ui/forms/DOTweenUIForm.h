#pragma once

#include "engine/tween/Tween.h"
#include "ui/forms/UIForm.h"

namespace vialmix {

/// A form that fades in and out. The back key is off while it does.
class DOTweenUIForm : public UIForm {
public:
    float fadeTime = 0.2f;

protected:
    void OnAnimationIn() override;
    void OnAnimationOut(bool destroy) override;

private:
    Tween fade(float alpha);

    Tween fade_;
};

} // namespace vialmix
