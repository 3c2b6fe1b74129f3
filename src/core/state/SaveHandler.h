#pragma once

#include "core/state/NormalSave.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Holds the pipe game's saved games. A game in progress is not kept across launches, so `Save`
/// and `Load` only mark the moments at which it would be.
class SaveHandler : public Behaviour {
public:
    void Save() {}
    /// True tells the daily challenge to keep the time left that it already holds.
    bool Load() { return true; }

    vialmix::NormalSave NormalSave;
    vialmix::DailyChallengeSave DailyChallengeSave;
};

} // namespace vialmix
