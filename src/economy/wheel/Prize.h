#pragma once

#include <array>

namespace vialmix {

/// One sector of the lucky wheel.
struct Prize {
    /// From 1; the sector lies 45 degrees counter-clockwise from the pointer for each.
    int id = 0;
    /// Percent.
    int odds = 0;
    int coins = 0;
    /// A solution replay.
    bool pass = false;
    /// An extra container.
    bool add = false;
};

inline constexpr int kContainerPrize = 6;
inline constexpr int kGiftBoxPrize = 8;
/// What an ad multiplies a prize by.
inline constexpr int kAdMultiplier = 3;
/// What a gift box holds once it has no skin left to give.
inline constexpr int kContainersInGift = 3;

inline constexpr std::array<Prize, 8> kPrizes{{
    {.id = 1, .odds = 20, .coins = 50},
    {.id = 2, .odds = 15, .pass = true},
    {.id = 3, .odds = 10, .coins = 100},
    {.id = 4, .odds = 10, .pass = true, .add = true},
    {.id = 5, .odds = 15, .coins = 25},
    {.id = kContainerPrize, .odds = 15, .add = true},
    {.id = 7, .odds = 10, .coins = 75},
    {.id = kGiftBoxPrize, .odds = 5},
}};

/// An id that names no sector gives a prize of nothing.
constexpr Prize prizeOf(int id) {
    return id >= 1 && id <= kGiftBoxPrize ? kPrizes[static_cast<std::size_t>(id - 1)] : Prize{};
}

/// The prize id for a draw from 1 to 100. The lowest draws give the highest ids.
constexpr int prizeForDraw(int draw) {
    int id = kGiftBoxPrize;
    while (id > 1 && draw > prizeOf(id).odds) {
        draw -= prizeOf(id--).odds;
    }
    return id;
}

} // namespace vialmix
