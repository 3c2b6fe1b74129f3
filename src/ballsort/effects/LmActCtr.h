#pragma once

#include <array>

#include "core/skins/SkinPictures.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

class Image;

/// Cycles a pair of pictures through a ball's motion frames, and keeps the lower under the upper.
class LmActCtr : public Behaviour {
public:
    using Frames = std::array<Sprite, skinPictures::kMotionFrameCount>;

    /// True counts the frames up, false down.
    bool upMove = true;
    /// Seconds for each frame.
    float fps_time = 0.03f;
    Frames sprites_bottom;
    Frames sprites_top;
    Image* img_bottom = nullptr;
    Image* img_top = nullptr;

private:
    void onEnable() override { startRoutine(cycle()); }
    void onUpdate(float dt) override;
    Routine cycle();
};

} // namespace vialmix
