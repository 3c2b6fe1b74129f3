#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Image;

struct WaveLook {
    float height = 0;
    /// Canvas units a second.
    float speed = 0;
};

/// The ripple on water that is pouring out or being poured on. Its vertical scale is 0 at rest.
class SurfaceWave : public Behaviour {
public:
    Image* image = nullptr;

    Tween show(Color water, WaveLook look, float seconds);
    Tween hide(float seconds);
    void hideAtOnce();

private:
    void onUpdate(float dt) override;

    float speed_ = 0;
};

} // namespace vialmix
