#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace vialmix {

/// Drifts two pairs of clouds to and fro.
class ActBg_1_Yun : public Behaviour {
public:
    struct Cloud {
        Node* node = nullptr;
        /// The ends of its path, as positions of the node.
        Vec2 ori{0, 0};
        Vec2 end{0, 0};
    };

    Cloud y1;
    Cloud y2;
    Cloud y3;
    Cloud y4;
    /// Seconds of one leg of clouds 2 and 4, and of clouds 1 and 3.
    float time = 30;
    float time2 = 40;

private:
    void onEnable() override;
    Routine Act() { return drift(y2, y4, time); }
    Routine Act2() { return drift(y1, y3, time2); }
    Routine drift(Cloud first, Cloud second, float legTime);
};

} // namespace vialmix
