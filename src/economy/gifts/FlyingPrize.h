#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "ui/theme/Slot.h"

namespace vialmix {

/// The copy of a prize's picture that flies to where the prize is kept. It is hidden between
/// flights and lies outside the prize's view, which closes as it takes off.
class FlyingPrize : public Behaviour {
public:
    /// Put the picture under its node. Each flight starts from `rest` at `restScale`.
    static FlyingPrize& build(Node& parent, std::string name, Vec2 rest, float restScale = 1);

    /// Shrinks on the way to the world point `target`. `arrived` runs exactly once, also when
    /// another flight or the end of the scene cuts this one short.
    void fly(Vec2 target, float seconds, Ease ease, Callback<> arrived);

private:
    void onDestroy() override { deliver(); }
    void deliver();

    Vec2 rest_{0, 0};
    float restScale_ = 1;
    Tween flight_;
    Callback<> arrived_;
};

} // namespace vialmix
