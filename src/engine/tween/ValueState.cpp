#include "engine/tween/ValueState.h"

#include <algorithm>

namespace vialmix {

ValueState::ValueState(ObjectId target, float seconds, TweenBegin begin)
    : target_(target), seconds_(std::max(0.0f, seconds)), begin_(std::move(begin)) {}

void ValueState::killTweensOf(ObjectId target) {
    if (target == target_) {
        kill();
    }
}

void ValueState::showPass(double time) {
    if (!begin_ || isOrphaned()) {
        return;
    }
    const auto t = static_cast<float>(time >= seconds_ ? 1 : time / seconds_);
    guarded([&] {
        if (!step_) {
            step_ = begin_();
        }
        step_(settings.curve.empty() ? applyEase(settings.ease, t) : settings.curve.evaluate(t));
    });
}

} // namespace vialmix
