#pragma once

namespace vialmix {

/// Bottle boards have two rows of this many places: 0 to 7, and 8 to 15.
constexpr int kPlacesPerRow = 8;

/// How many containers stand in each of a board's two rows.
struct RowSplit {
    int first = 0;
    int second = 0;

    /// The ball game, the bottle game and the editor: an odd container goes to the second row.
    static RowSplit forBottles(int count);
    /// The pipe game: an odd container goes to the first row.
    static RowSplit forPipes(int count);

    /// The place (0 to 15) of the level's container `index`, counted from 0.
    int placeOf(int index) const { return index < first ? index : index - first + kPlacesPerRow; }

    bool operator==(const RowSplit&) const = default;
};

} // namespace vialmix
