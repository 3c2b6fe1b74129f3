#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// The life around the disc: the lights that chase round the rim, faster as it turns, and the
/// pointer that each peg flicks aside.
class WheelTrim : public Behaviour {
public:
    static constexpr int kBulbCount = 16;

    Node* disc = nullptr;
    /// Lights every second bulb.
    Node* lights = nullptr;
    Node* pointer = nullptr;

private:
    void onEnable() override;
    void onUpdate(float dt) override;
    int sectorUnderPointer() const;

    int sector_ = 0;
    float sinceBlink_ = 0;
};

} // namespace vialmix
