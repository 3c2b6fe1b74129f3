#pragma once

#include <array>
#include <vector>

#include "ballsort/shared/BottlePlaces.h"
#include "bottlewater/board/Bottle_Water.h"
#include "rules/Board.h"

namespace vialmix {

class CanvasGroup;

/// The sixteen bottles. A level only shows, fills and scales them.
class WaterBoard {
public:
    /// A colour from 0, or -1, for each place of each bottle, bottom first.
    using Cells = std::vector<std::vector<int>>;

    BottlePlaces places;
    /// By place.
    std::array<Bottle_Water*, kMaxTubes> bottles{};

    void build(Node& parent);

    /// The bottles in use, in the level's order.
    std::vector<Bottle_Water*> shownBottles() const;
    Board position() const;
    /// All water has landed in complete bottles.
    bool isSolved() const;

    /// Shows and fills the bottles. The board stays invisible until it has been laid out.
    void LoadLevel(const Cells& data);
    /// Spaces and scales the bottles for their number.
    void SetBottleSize_four();

private:
    void EnableBottle(int count) { places.show(count); }
    void AddBallToBottle(const Cells& data) const;

    CanvasGroup* group_ = nullptr;
};

} // namespace vialmix
