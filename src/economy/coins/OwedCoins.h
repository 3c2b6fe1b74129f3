#pragma once

#include <string_view>

namespace vialmix {

/// Coins that the player has been promised and not yet paid, written down in the encrypted store
/// so that a game that ends in between pays them at its next start. The note is cleared in the
/// frame that pays, so that a frame's one transaction pays them once.
class OwedCoins {
public:
    /// A start pays at most `most`, whatever the store holds.
    constexpr OwedCoins(std::string_view key, int most) : key_(key), most_(most) {}

    void keep(int coins) const;
    /// Raises the wallet by `coins` and clears the note.
    void pay(int coins) const;
    /// Pays what an earlier game left owed, if anything; returns whether it paid.
    bool payLeftOver() const;

private:
    std::string_view key_;
    int most_;
};

} // namespace vialmix
