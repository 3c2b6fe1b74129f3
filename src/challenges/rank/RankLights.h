#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace vialmix {

class Image;

/// Chooses the sparks that rise around the player: the slow ones, or those of a podium place.
class RankLightActCtr : public Behaviour {
public:
    std::array<Node*, 3> slow{};
    /// By place.
    std::array<Node*, 3> fast{};

private:
    void onUpdate(float dt) override;
};

/// Sends sparks up at uneven intervals while it is shown.
class RankLightActParent : public Behaviour {
public:
    Template item;
    bool isFast = false;

private:
    void onEnable() override { startRoutine(spawnSparks()); }
    Routine spawnSparks();
};

/// One spark. It waits, rises, fades and destroys itself.
class RankLightActItem : public Behaviour {
public:
    Image* img = nullptr;
    bool isFast = false;

private:
    void onEnable() override;
    void onDisable() override { node().destroy(); }
    Routine fly();

    /// Seconds.
    float flyTime = 0;
};

} // namespace vialmix
