/*
 * Owns the running tweens, oldest first, and passes each frame's time to them. Killed or released
 * tweens leave their slots in place until dropEnded erases them, so the indices in forEach hold
 * while callbacks add, release or kill tweens.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace vialmix {

namespace {

bool hasEnded(const std::unique_ptr<TweenState>& tween) {
    return !tween || tween->isKilled();
}

} // namespace

template <class Action>
void TweenRunner::forEach(Action action) {
    // The count is fixed at the start, so tweens added by a callback wait for the next walk. An
    // index, unlike an iterator, survives the vector growing.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (!hasEnded(tweens_[i])) {
            action(*tweens_[i]);
        }
    }
}

TweenState& TweenRunner::add(std::unique_ptr<TweenState> tween) {
    return *tweens_.emplace_back(std::move(tween));
}

std::unique_ptr<TweenState> TweenRunner::release(const TweenState* tween) {
    const auto place = std::find_if(tweens_.rbegin(), tweens_.rend(),
                                    [tween](const auto& held) { return held.get() == tween; });
    return place == tweens_.rend() ? nullptr : std::move(*place);
}

void TweenRunner::advance(const FrameTime& time) {
    forEach([&time](TweenState& tween) {
        const double seconds = tween.settings.unscaled ? time.realDelta : time.gameDelta;
        // With no time to pass, as in a pause, advanceBy is skipped, so a tween whose target is
        // gone has to be found here.
        if (seconds > 0) {
            tween.advanceBy(seconds);
        } else if (tween.isOrphaned()) {
            tween.kill();
        }
    });
}

void TweenRunner::completeAll() {
    forEach([](TweenState& tween) { tween.complete(); });
}

void TweenRunner::killTweensOf(ObjectId target) {
    forEach([target](TweenState& tween) { tween.killTweensOf(target); });
}

void TweenRunner::dropEnded() {
    // Must not run during forEach, whose indices an erase would shift.
    std::erase_if(tweens_, hasEnded);
}

int TweenRunner::count() const {
    return static_cast<int>(std::ranges::count_if(tweens_, std::not_fn(hasEnded)));
}

} // namespace vialmix
