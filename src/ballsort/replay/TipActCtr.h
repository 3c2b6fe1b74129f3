#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix {

class GameManager;

/// Taps the level's stored solution for the player.
class TipActCtr final : public Behaviour {
public:
    static inline Handle<TipActCtr> instance;

    explicit TipActCtr(GameManager& game) : game_(game) {}

    /// It was stopped, by the player or by a level start.
    bool stop = false;
    /// A step begins; they count from 1.
    Signal<int> stepStarted;

    void TipAct();
    void StopTipAct();

private:
    void onEnable() override { instance = this; }
    Routine TipActIE() const;

    GameManager& game_;
};

} // namespace vialmix
