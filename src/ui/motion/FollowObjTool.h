#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

/// Keeps its node on a target's place in the world.
class FollowObjTool : public Behaviour {
public:
    Handle<Node> targetObj;
    bool isFollowScale = false;
    /// The target is the button that adds a container, in whichever game is being played.
    bool isGuide_4Btn = false;

private:
    void onEnable() override;
    void onUpdate(float) override { follow(isFollowScale); }
    void follow(bool withScale);
};

} // namespace vialmix
