#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace vialmix {

/// Walks a tutorial panel through its steps. It starts over each time the panel is shown.
class Guide_1Ctr : public Behaviour {
public:
    std::vector<Node*> steps;
    /// The step on screen.
    int num = 0;
    /// Seconds between hiding a step and showing the next.
    float delay = 0.8f;
    /// The panel stays for the delay after its last step.
    bool isGuide4 = false;

    /// The player did what the step asks. Past the last step it does nothing.
    void Btn();
    void func();
    void startOver();

private:
    static constexpr TimerName kFuncCall{"func"};

    void onEnable() override { startOver(); }
    void onDisable() override { cancelInvoke(kFuncCall); }
    bool isPastLastStep() const { return num >= static_cast<int>(steps.size()); }
};

} // namespace vialmix
