/*
 * Gathers level, coins and owned goods from the game's stores into one value, so that two moments
 * can be compared.
 */
#include "stress/Savings.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "economy/shop/SkinOwnership.h"

namespace vialmix {

Savings Savings::read() {
    // Coins are kept in two places and only their sum is reported: 2000 in each reads as 4000.
    Savings savings{.level = GameState::storedLevel(),
                    .coins = GameState::coin.GetValue() + loadRecord<UserData>().Coins};
    for (const SkinKind kind :
         {SkinKind::Ball, SkinKind::Bottle, SkinKind::Background, SkinKind::Overlay}) {
        // Skin 0 of each kind is left out of the goods.
        for (int id = 1; id < skinCount(kind); ++id) {
            if (ownsSkin(kind, id)) {
                savings.goods.insert(fmt::format("skin {}.{}", static_cast<int>(kind), id));
            }
        }
    }
    for (const auto& [id, skin] : loadRecord<ShopData>().pipeSkinDatas) {
        if (skin.unlocked) {
            savings.goods.insert(fmt::format("pipe {}", id));
        }
    }
    return savings;
}

bool Savings::ownsAllOf(const Savings& other) const {
    // The algorithm needs both ranges sorted alike. Owning nothing is included in any savings.
    return std::ranges::includes(goods, other.goods);
}

std::string Savings::text() const {
    return fmt::format("level {}, {} coins, {}", level, coins, goods);
}

} // namespace vialmix
