#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Shows the animation of the night-sky background while that is selected, under `V35IsBg`.
class ActBGCtr : public Behaviour {
public:
    static inline Handle<ActBGCtr> instance;
    static constexpr int kAnimatedBackground = 1;

    /// By background id; none for a still one.
    std::vector<Node*> actObjs;

    void CheckActBg();

private:
    void onWake() override;
    void onEnable() override;
};

} // namespace vialmix
