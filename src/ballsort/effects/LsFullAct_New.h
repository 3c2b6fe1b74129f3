#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Pops its node up as a sparkle, again and again, at random places, angles and sizes.
class LsFullAct_New : public Behaviour {
private:
    void onEnable() override;
    Routine twinkle();
};

} // namespace vialmix
