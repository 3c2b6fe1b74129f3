#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

class Image;

/// Plays pictures one after the other each time its node is shown.
class FPSActTool : public Behaviour {
public:
    /// By default the image on its own node.
    Image* image = nullptr;
    std::vector<Sprite> sprites;
    /// Seconds for each picture.
    float time = 0.1f;
    int loopTime = 99999;
    /// What becomes of the node after the last pass.
    bool isNeedSetActiveFalse = false;
    bool isNeedDestroy = false;

private:
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    Routine play();
};

} // namespace vialmix
