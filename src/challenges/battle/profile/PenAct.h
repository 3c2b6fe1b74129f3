#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Wiggles the pencil of the profile editor until that has been opened once.
class PenAct : public Behaviour {
    void onEnable() override;

    Routine wiggleUntilNoticed();
};

} // namespace vialmix
