#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace vialmix {

/// Switches nodes on and off after another node's switch.
class ShowOrHideWithAnotherObj : public Behaviour {
public:
    Handle<Node> anotherObj;
    std::vector<Handle<Node>> objs;
    /// When clear, they take the opposite state.
    bool sameActive = false;
    /// Only ever show them; wins over `isOnlyFalse`, which only ever hides them.
    bool isOnlyTrue = false;
    bool isOnlyFalse = false;

private:
    void onUpdate(float dt) override;
};

} // namespace vialmix
