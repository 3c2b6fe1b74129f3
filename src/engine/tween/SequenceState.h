#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace vialmix {

/// Tweens at given times. A step that is none, because its target was absent, is left out.
class SequenceState final : public TweenState {
public:
    void append(std::unique_ptr<TweenState> step);
    void join(std::unique_ptr<TweenState> step);
    void insert(double time, std::unique_ptr<TweenState> step);
    void appendPause(double seconds);

    bool isOrphaned() const override;
    void killTweensOf(ObjectId target) override;

private:
    struct Step {
        double start;
        double end;
        std::unique_ptr<TweenState> tween;
    };

    double passLength() const override { return length_; }
    void playPass(double time) override;
    void showPass(double time) override;
    void rewindPass() override;
    void onKilled() override;

    double nextBoundary(double limit) const;

    std::vector<Step> steps_; ///< Earliest start first.
    double length_ = 0;
    double lastAppended_ = 0;
    double position_ = -1; ///< Negative until the pass has begun.
};

} // namespace vialmix
