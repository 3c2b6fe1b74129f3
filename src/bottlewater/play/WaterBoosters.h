#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class GameManager_Water;

/// Undo, the extra bottle and the skip. Each is paid from its stock, or else by an ad.
class WaterBoosters final : public Behaviour {
public:
    explicit WaterBoosters(GameManager_Water& game) : game_(game) {}

    /// With `isTest` the undo is free.
    void Undo(bool isTest);
    void AdToAddBottle();
    void AddBottle();
    /// The tutorial's bottle, which leaves the level's own extra bottle on offer.
    void AddBottle_Guide4();
    void AdToPass();
    void PassCallBack();

private:
    GameManager_Water& game_;
};

} // namespace vialmix
