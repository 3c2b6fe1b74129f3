#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// The plain coins of a won level, kept in the encrypted store from the frame that moves the level
/// on until a claim of its win view pays them. The view comes a moment after the win, behind the
/// rank list at times, and never comes back once the game has ended: the next scene pays them then.
/// A multiplier whose ad was not watched is not kept.
class UnpaidWinCoins : public Behaviour {
public:
    /// In the frame that moves the level on. The view has not drawn its coins yet, and drawing
    /// them here would shift every later draw of a seeded game, so the fewest it can draw are kept
    /// until it opens.
    static void keepForTheWin();
    /// In the frame that the view draws them.
    static void keep(int coins);
    /// Pays them in the frame that forgets them.
    static void pay(int coins);

private:
    void onStart() override;
};

} // namespace vialmix
