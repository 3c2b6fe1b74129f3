#pragma once

namespace vialmix {

/// A place on the battle ladder. All three numbers count from 1, and higher is better.
struct Rung {
    static constexpr int kTopTier = 8;
    /// From this tier on a match costs a star and a win brings two.
    static constexpr int kFirstTierAtStake = 3;

    int tier = 1;
    int division = 1;
    int stars = 1;

    static int divisionsIn(int tier);
    /// The stars of each division.
    static int starsIn(int tier);

    /// The nearest place that exists.
    Rung clamped() const;
    Rung afterMatchStart() const;
    Rung afterWin() const;

    bool operator==(const Rung&) const = default;
};

} // namespace vialmix
