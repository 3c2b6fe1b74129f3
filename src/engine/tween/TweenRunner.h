#pragma once

#include <memory>
#include <vector>

#include "engine/scene/FrameTime.h"
#include "engine/tween/TweenState.h"

namespace vialmix {

/// Owns and plays every tween that is not a step of a sequence.
class TweenRunner {
public:
    TweenState& add(std::unique_ptr<TweenState> tween);
    /// Hands a tween over to a sequence; none when the runner does not hold it.
    std::unique_ptr<TweenState> release(const TweenState* tween);

    void advance(const FrameTime& time);
    void completeAll();
    void killTweensOf(ObjectId target);
    /// Frees ended tweens. Only between frames, when none of their callbacks is executing.
    void dropEnded();
    int count() const;

private:
    /// Tweens that `action` adds are not visited.
    template <class Action>
    void forEach(Action action);

    std::vector<std::unique_ptr<TweenState>> tweens_; ///< Oldest first; released ones leave gaps.
};

} // namespace vialmix
