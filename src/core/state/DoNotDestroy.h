#pragma once

#include "engine/scene/Engine.h"

namespace vialmix {

/// Lets its node outlive the scene.
class DoNotDestroy : public Behaviour {
    void onWake() override { engine().keepAcrossScenes(node()); }
};

} // namespace vialmix
