#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Hands the back key to the form on top, unless a toggled view, a playback or a battle has it.
class BackHandler : public Behaviour {
public:
    /// Cleared while a form fades or a pour runs.
    bool CanBack = true;

private:
    void onUpdate(float dt) override;
};

} // namespace vialmix
