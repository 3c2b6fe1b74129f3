/*
 * Plays tweens on one timeline, each from its own start. Steps go in through insert, which takes
 * ownership and keeps them sorted; append and join only work out the time. A pass played forward
 * moves position_ from one boundary to the next, while showPass goes back from position_ to an
 * earlier time.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>

#include "engine/scene/FrameTime.h"

namespace vialmix {

void SequenceState::append(std::unique_ptr<TweenState> step) {
    // This moves even when the step is null, so a join that follows starts where the missing step
    // would have.
    lastAppended_ = length_;
    join(std::move(step));
}

void SequenceState::join(std::unique_ptr<TweenState> step) {
    insert(lastAppended_, std::move(step));
}

void SequenceState::insert(double time, std::unique_ptr<TweenState> step) {
    if (!step) {
        return;
    }
    step->markAsStep();
    const double end = time + step->length();
    length_ = std::max(length_, end);
    // Steps whose starts differ by no more than the tolerance keep the order in which they were
    // added.
    const auto place = std::ranges::upper_bound(steps_, time + kTimeTolerance, {}, &Step::start);
    steps_.insert(place, {time, end, std::move(step)});
}

void SequenceState::appendPause(double seconds) {
    lastAppended_ = length_;
    length_ += seconds;
}

bool SequenceState::isOrphaned() const {
    const auto orphaned = [](const Step& step) { return step.tween->isOrphaned(); };
    // An empty sequence that ends by itself is a plain wait and may run out; an empty endless one
    // would never end, so only a live callback keeps it.
    const bool onlyWaits = steps_.empty() && settings.loops >= 0;
    return !onlyWaits && std::ranges::all_of(steps_, orphaned) && !hasLiveCallback();
}

void SequenceState::killTweensOf(ObjectId target) {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        steps_[i].tween->killTweensOf(target);
    }
}

double SequenceState::nextBoundary(double limit) const {
    // With steps at 0 to 1 and 0.5 to 2, a pass to 3 halts at 0, 0.5, 1, 2 and 3. The -1 in
    // position_ makes 0 count as ahead.
    for (const Step& step : steps_) {
        for (const double boundary : {step.start, step.end}) {
            if (boundary > position_) {
                limit = std::min(limit, boundary);
            }
        }
    }
    return limit;
}

void SequenceState::playPass(double time) {
    // Halting at every start and end keeps callbacks in order and gives each step the start value
    // that it would have had at any frame rate.
    do {
        position_ = nextBoundary(time);
        for (std::size_t i = 0; i < steps_.size() && !isKilled(); ++i) {
            if (steps_[i].start <= position_ + kTimeTolerance) {
                // The tolerance can let in a step slightly ahead of position_, whose time would be
                // negative.
                steps_[i].tween->advanceTo(std::max(0.0, position_ - steps_[i].start));
            }
        }
    } while (position_ < time && !isKilled());
}

void SequenceState::showPass(double time) {
    // Latest start first, so that where steps change the same thing the earlier one has the last
    // word. A step that starts after `time` is shown at a negative time.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        if (step->end >= time && step->start <= position_) {
            step->tween->showAt(time - step->start);
        }
    }
    position_ = time;
}

void SequenceState::rewindPass() {
    position_ = -1;
    for (const Step& step : steps_) {
        step.tween->rewind();
    }
}

void SequenceState::onKilled() {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        steps_[i].tween->kill();
    }
}

} // namespace vialmix
