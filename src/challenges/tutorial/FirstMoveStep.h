#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

class Guide_1Ctr;

/// A step of the first tutorial: it keeps a hand on the container to tap, and reports to the walker
/// once the player has lifted one, or has moved. Putting it back, or a restart, repeats the first
/// step.
class FirstMoveStep : public Behaviour {
public:
    enum class Goal { Lift, Move };

    FirstMoveStep(Goal goal, Guide_1Ctr& walker, Node& hand)
        : goal_(goal), walker_(walker), hand_(hand) {}

private:
    void onStart() override { follow(); }
    void onUpdate(float) override { follow(); }
    void follow();

    Goal goal_;
    Guide_1Ctr& walker_;
    Node& hand_;
};

} // namespace vialmix
