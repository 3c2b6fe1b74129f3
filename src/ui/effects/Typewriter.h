#pragma once

#include "engine/tween/Tweens.h"
#include "ui/effects/ShowText.h"

namespace vialmix {

/// Types out the text of its node each time that is shown.
class Typewriter final : public ShowText {
public:
    explicit Typewriter(float seconds) : seconds_(seconds) {}

private:
    void onEnable() override {
        killTweens(*this);
        SetP(0);
        tweenValue(this, 0, 1, seconds_, [this](float share) { SetP(share); }).ease(Ease::Linear);
    }

    float seconds_;
};

} // namespace vialmix
