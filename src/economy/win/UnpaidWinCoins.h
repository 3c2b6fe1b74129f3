#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// The plain coins of the win view that is up, kept in the encrypted store from its opening until a
/// claim pays them. The level has moved on by then, so the view never comes back: should the game
/// end in between, the next scene pays them. A multiplier whose ad was not watched is not kept.
class UnpaidWinCoins : public Behaviour {
public:
    static void keep(int coins);
    /// Call in the frame that pays them.
    static void forget() { keep(0); }

private:
    void onStart() override;
};

} // namespace vialmix
