#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

/// What the win view's celebrations have in common: four lights that pulse while they are shown.
class CelebrationLights : public Behaviour {
public:
    Node* l1 = nullptr;
    Node* l2 = nullptr;
    Node* r1 = nullptr;
    Node* r2 = nullptr;
    /// Seconds of one step from one scale to the other.
    float time_lb;
    float min = 0.8f;
    float max = 1.1f;

protected:
    explicit CelebrationLights(float stepTime) : time_lb(stepTime) {}

    void onEnable() override { startRoutine(pulse()); }
    void onDisable() override;

private:
    Routine pulse();
};

} // namespace vialmix
