#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace vialmix {

/// The night sky's shooting stars, and its fireworks for a completed bottle.
class ActBg_1 : public Behaviour {
public:
    /// None until the animated background has been shown.
    static inline Handle<ActBg_1> instance;

    /// Gives a node the picture of a star and an `ActBg_1_Star`.
    Template star;
    /// The height in `starParent` at which the stars start.
    float starOriY = 0;
    Node* starParent = nullptr;
    /// Each plays when it is shown and then hides itself. Two make one burst, three the other.
    std::array<Node*, 5> booms{};
    int count = 0;

    /// Plays the two bursts by turns; a hidden sky only counts.
    void BoomAct();

private:
    void onEnable() override;
    Routine ActStar() const;
    Routine BoomAct1();
    Routine BoomAct2();
};

} // namespace vialmix
