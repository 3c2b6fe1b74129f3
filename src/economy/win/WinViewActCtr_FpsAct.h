#pragma once

#include <string>
#include <vector>

#include "economy/win/CelebrationLights.h"
#include "engine/render/Sprite.h"

namespace vialmix {

class Image;

/// A celebration in which a figure is drawn frame by frame.
class WinViewActCtr_FpsAct : public CelebrationLights {
public:
    WinViewActCtr_FpsAct() : CelebrationLights(0.2f) {}

    Image* img = nullptr;
    /// The frames are the pictures `fileName`/`itemName`00 and so on, `count` in all.
    std::string fileName;
    std::string itemName;
    int count = 0;
    /// Seconds of one pass through all frames.
    float time_person = 2;

private:
    void onEnable() override;
    Routine playFrames();

    std::vector<Sprite> sprites;
};

} // namespace vialmix
