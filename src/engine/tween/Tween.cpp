/*
 * Gives callers handles to tweens that the runner or a sequence owns. The calls look the state up
 * anew through state() and do nothing if it is gone or killed; the setters return a copy of the
 * handle so that calls chain. Adding a step to a sequence moves it out of the runner, so that it
 * has one owner at a time to advance it.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Engine.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueState.h"

namespace vialmix {

namespace {

// The cast is unchecked and relies on a Sequence being made from a SequenceState, as sequence()
// does; null stays null.
SequenceState* asSequence(TweenState* state) {
    return static_cast<SequenceState*>(state);
}

} // namespace

Tween::Tween(TweenState& state) : state_(state) {}

TweenState* Tween::state() const {
    auto* state = static_cast<TweenState*>(state_.get());
    // A killed state can still be there until the runner drops it, but it already counts as gone.
    return state && !state->isKilled() ? state : nullptr;
}

Tween Tween::ease(Ease ease) const {
    if (TweenState* tween = state()) {
        tween->settings.ease = ease;
    }
    return *this;
}

Tween Tween::ease(const Curve& curve) const {
    if (TweenState* tween = state()) {
        tween->settings.curve = curve;
    }
    return *this;
}

Tween Tween::delay(float seconds) const {
    if (TweenState* tween = state()) {
        tween->settings.delay = seconds;
    }
    return *this;
}

Tween Tween::loops(int count, Loop loop) const {
    if (TweenState* tween = state()) {
        // Zero passes become one, while a negative count such as kForever goes through as it is.
        tween->settings.loops = count == 0 ? 1 : count;
        tween->settings.loop = loop;
    }
    return *this;
}

Tween Tween::unscaled(bool unscaled) const {
    if (TweenState* tween = state()) {
        tween->settings.unscaled = unscaled;
    }
    return *this;
}

Tween Tween::on(Event event, Callback<> callback) const {
    if (TweenState* tween = state()) {
        tween->callback(event) = std::move(callback);
    }
    return *this;
}

void Tween::kill() const {
    if (TweenState* tween = state()) {
        tween->kill();
    }
}

void Tween::complete() const {
    if (TweenState* tween = state()) {
        tween->complete();
    }
}

bool Tween::isActive() const {
    const TweenState* tween = state();
    return tween && !tween->isFinished();
}

float Tween::remaining() const {
    return isActive() ? static_cast<float>(state()->remaining()) : 0;
}

Sequence Sequence::then(Tween step) const {
    if (SequenceState* steps = asSequence(state())) {
        // release finds only tweens that the runner holds. For a killed step, or one already in a
        // sequence, it gives null, which the sequence leaves out.
        steps->append(engine().tweens().release(step.state()));
    }
    return *this;
}

Sequence Sequence::with(Tween step) const {
    if (SequenceState* steps = asSequence(state())) {
        steps->join(engine().tweens().release(step.state()));
    }
    return *this;
}

Sequence Sequence::insert(float time, Tween step) const {
    if (SequenceState* steps = asSequence(state())) {
        steps->insert(time, engine().tweens().release(step.state()));
    }
    return *this;
}

Sequence Sequence::wait(float seconds) const {
    if (SequenceState* steps = asSequence(state())) {
        steps->appendPause(seconds);
    }
    return *this;
}

Tween Sequence::instant(Callback<> callback) {
    // The owner is read before the next line moves the callback away. The state passes through the
    // runner because then and insert fetch their steps from there.
    auto state = std::make_unique<ValueState>(callback.owner(), 0.0f, nullptr);
    state->callback(Event::Complete) = std::move(callback);
    return Tween(engine().tweens().add(std::move(state)));
}

Sequence sequence() {
    return Sequence(engine().tweens().add(std::make_unique<SequenceState>()));
}

void killTweens(const Object& target) {
    engine().tweens().killTweensOf(target.objectId());
}

void completeAllTweens() {
    engine().tweens().completeAll();
}

} // namespace vialmix
