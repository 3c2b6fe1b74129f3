#pragma once

#include <span>

namespace vialmix {

/// A bottle that could take the lifted ball.
struct AIMoveItem {
    enum class Type {
        Empty,
        Pure,  ///< It holds nothing but the lifted colour.
        Mixed, ///< It has the lifted colour on top of others.
    };

    Type type;
    /// The bottle's place.
    int index;
    /// Its free places.
    int count;
};

/// The place to which a run of `run` balls should go by itself, or -1 when the choice is the
/// player's. `candidates` are in the order of their places.
int chooseAutoMove(std::span<const AIMoveItem> candidates, int run);

} // namespace vialmix
