#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix {

/// Asks its game at a steady pace to look for a dead end.
class DeadEndPoll : public Behaviour {
public:
    /// `interval` is in seconds.
    explicit DeadEndPoll(float interval) : interval_(interval) {}

    Signal<> due;

    /// The first test comes one interval later.
    void StartCheckDie();
    void startAfter(float delay);
    void stop();

private:
    Routine CheckDieRound() const;

    float interval_;
};

} // namespace vialmix
