#include "engine/tween/TweenState.h"

#include <algorithm>
#include <limits>

#include "engine/scene/FrameTime.h"

namespace vialmix {

double TweenState::length() const {
    if (settings.loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return settings.delay + passLength() * settings.loops;
}

void TweenState::advanceTo(double time) {
    if (killed_ || finished_) {
        return;
    }
    if (isOrphaned()) {
        kill();
        return;
    }
    const bool ends = time + kTimeTolerance >= length();
    elapsed_ = ends ? length() : time;
    if (elapsed_ < settings.delay) {
        return;
    }

    playing_ = true;
    play(elapsed_ - settings.delay);
    playing_ = false;

    if (ends && !killed_) {
        finished_ = true;
        callback(Tween::Event::Complete)();
        if (!isStep_) {
            kill();
        }
    } else if (std::exchange(completeAfterPlaying_, false)) {
        complete();
    }
}

int TweenState::passAt(double time) const {
    if (passLength() <= 0) {
        return std::max(settings.loops - 1, 0);
    }
    const auto pass = static_cast<int>(time / passLength());
    return settings.loops < 0 ? pass : std::min(pass, settings.loops - 1);
}

void TweenState::play(double time) {
    if (!std::exchange(started_, true)) {
        callback(Tween::Event::Start)();
    }
    for (const int pass = passAt(time); pass_ < pass && !killed_;) {
        playCurrentPass(passLength());
        if (!isBackwards(++pass_)) {
            rewindPass();
        }
    }
    if (!killed_) {
        playCurrentPass(elapsed_ == length() ? passLength() : time - pass_ * passLength());
    }
    if (!killed_) {
        callback(Tween::Event::Update)();
    }
}

void TweenState::playCurrentPass(double time) {
    if (isBackwards(pass_)) {
        showPass(passLength() - time);
    } else {
        playPass(time);
    }
}

void TweenState::showAt(double time) {
    if (killed_ || !started_) {
        return;
    }
    const double played = std::clamp(time, settings.delay, length()) - settings.delay;
    const int pass = passAt(played);
    const double inPass = played - pass * passLength();
    showPass(isBackwards(pass) ? passLength() - inPass : inPass);
}

void TweenState::rewind() {
    elapsed_ = 0;
    pass_ = 0;
    started_ = false;
    finished_ = false;
    rewindPass();
}

void TweenState::complete() {
    if (settings.loops < 0) {
        return;
    }
    if (playing_) {
        // Asked by one of its own callbacks: the step under way is finished first.
        completeAfterPlaying_ = true;
    } else {
        advanceTo(length());
    }
}

void TweenState::kill() {
    if (!std::exchange(killed_, true)) {
        onKilled();
        callback(Tween::Event::Kill)();
    }
}

bool TweenState::hasLiveCallback() const {
    return std::ranges::any_of(callbacks_, [](const auto& call) { return bool(call); });
}

} // namespace vialmix
