#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

/// Flies the picture of its node to the score, fades it out and removes the node.
class ScoreFlyAct : public Behaviour {
public:
    explicit ScoreFlyAct(const Node& score) : endp(score) {}

    Handle<const Node> endp;
    /// Seconds of the flight and of the fade.
    float moveTime = 0.5f;
    float hideTime = 0.4f;

private:
    void onEnable() override;
};

} // namespace vialmix
