#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// Tells the player that no move is left, and pulses the booster that would help.
class NoMoveSignal : public Behaviour {
public:
    /// Once the level's extra pipe is used, only undo helps.
    void ToolBlink(bool pipeAdded);
    void stop();

private:
    Sequence blinkSq;
};

} // namespace vialmix
