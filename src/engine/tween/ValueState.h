#pragma once

#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace vialmix {

/// A tween that changes one thing on one target.
class ValueState final : public TweenState {
public:
    /// Without `begin` it only takes its time.
    ValueState(ObjectId target, float seconds, TweenBegin begin);

    bool isOrphaned() const override { return !target_.isAlive(); }
    void killTweensOf(ObjectId target) override;

private:
    double passLength() const override { return seconds_; }
    void playPass(double time) override { showPass(time); }
    void showPass(double time) override;

    ObjectId target_;
    double seconds_;
    TweenBegin begin_;
    TweenStep step_;
};

} // namespace vialmix
