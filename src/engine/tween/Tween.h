#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"

namespace vialmix {

class Curve;
class TweenState;

/// The loop count of a tween that never ends.
inline constexpr int kForever = -1;

enum class Loop { Restart, Yoyo };

/// Names a tween or a sequence, which plays from the frame that makes it. Copy it freely: once the
/// tween has ended, or if there never was one, every call does nothing.
///
/// A tween goes on while its target is hidden and ends with it. A callback is a lambda or a member
/// function of `owner`, and is skipped once the owner is gone.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    Tween ease(Ease ease) const;
    Tween ease(const Curve& curve) const;
    Tween delay(float seconds) const;
    /// `count` passes in all, or `kForever`.
    Tween loops(int count, Loop loop = Loop::Restart) const;
    /// Plays in real time, also while the game is paused.
    Tween unscaled(bool unscaled = true) const;

    template <class Owner, class Action>
    Tween onStart(Owner* owner, Action action) const {
        return on(Event::Start, {owner, std::move(action)});
    }
    template <class Owner, class Action>
    Tween onUpdate(Owner* owner, Action action) const {
        return on(Event::Update, {owner, std::move(action)});
    }
    template <class Owner, class Action>
    Tween onComplete(Owner* owner, Action action) const {
        return on(Event::Complete, {owner, std::move(action)});
    }
    /// Runs however the tween ends: after `onComplete`, or when it is killed.
    template <class Owner, class Action>
    Tween onKill(Owner* owner, Action action) const {
        return on(Event::Kill, {owner, std::move(action)});
    }

    /// Stops where it stands. A step of a sequence is skipped, and the sequence goes on.
    void kill() const;
    /// Jumps to the end and runs the callbacks on the way, in order. An endless loop is left alone.
    void complete() const;
    bool isActive() const;
    /// Seconds to the end; 0 once it has ended.
    float remaining() const;

    enum class Event { Start, Update, Complete, Kill };

private:
    friend class Sequence;
    Tween on(Event event, Callback<> callback) const;
    TweenState* state() const;

    Handle<Object> state_;
};

/// Tweens on one timeline. Give a tween its ease, delay and loops before adding it; add the steps
/// before the settings of the whole, which return a plain `Tween`.
class Sequence : public Tween {
public:
    Sequence() = default;
    using Tween::Tween;

    /// After all that is there.
    Sequence then(Tween step) const;
    /// Starting together with the step that `then` added last.
    Sequence with(Tween step) const;
    Sequence insert(float time, Tween step) const;
    Sequence wait(float seconds) const;

    /// After all that is there.
    template <class Owner, class Action>
    Sequence call(Owner* owner, Action action) const {
        return then(instant({owner, std::move(action)}));
    }
    template <class Owner, class Action>
    Sequence callAt(float time, Owner* owner, Action action) const {
        return insert(time, instant({owner, std::move(action)}));
    }

private:
    static Tween instant(Callback<> callback);
};

/// An empty sequence. It ends early when all its targets and callback owners are gone.
Sequence sequence();

/// Kills every tween of `target`, steps of sequences included.
void killTweens(const Object& target);
/// Completes every running tween, oldest first, and leaves endless loops alone.
void completeAllTweens();

} // namespace vialmix
