#pragma once

#include <cstdint>
#include <vector>

#include "platform/Random.h"
#include "tools/levels/LevelPlan.h"

namespace vialmix {

/// Deals random boards. They may be impossible to win.
class Dealer {
public:
    explicit Dealer(std::uint64_t seed) : random_(seed) {}

    /// Of several deals, the one whose rank in forgiveness suits the recipe's pressure.
    Board deal(const LevelRecipe& recipe);
    /// Full containers of a random choice of colours, then `spare` empty ones.
    std::vector<int> dealCells(int colours, int capacity, int spare);

private:
    /// How far a player who never looks ahead gets on average: 0 nowhere, 1 always a win.
    double forgiveness(const Board& board);
    /// The moves that such a player would think of: joining two runs, or else using a spare tube.
    static std::vector<Move> obviousMoves(const Board& board);

    Random random_;
};

} // namespace vialmix
