#pragma once

#include <set>
#include <string>

namespace vialmix {

/// What a player has earned and bought.
struct Savings {
    int level = 0;
    /// The two wallets together.
    int coins = 0;
    /// The skins of both shops.
    std::set<std::string> goods;

    /// As the live platform's stores and save files have it.
    static Savings read();

    bool ownsAllOf(const Savings& other) const;
    std::string text() const;
    bool operator==(const Savings&) const = default;
};

} // namespace vialmix
