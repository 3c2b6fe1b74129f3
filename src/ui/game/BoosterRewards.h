#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Hands the boosters that ads pay for to the game being played, and answers when there is no ad.
class BoosterRewards : public Behaviour {
    void onWake() override;
};

} // namespace vialmix
