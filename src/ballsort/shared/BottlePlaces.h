#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "rules/Board.h"
#include "rules/RowSplit.h"

namespace vialmix {

class LineLayout;

/// The two rows of eight places on which bottles stand: 0 to 7 and 8 to 15.
class BottlePlaces {
public:
    LineLayout* bt1 = nullptr;
    LineLayout* bt2 = nullptr;

    /// Adds the rows, the second at height `secondRowY`, and their hidden, empty places.
    void build(Node& parent, Vec2 placeSize, float secondRowY);

    Node& node(int place) const { return *nodes_.at(place); }
    /// The places in use, in the level's order; extra bottles come last.
    const std::vector<int>& shown() const { return shown_; }
    int bottleCount() const { return static_cast<int>(shown_.size()); }
    bool hasRoom() const { return bottleCount() < kMaxTubes; }

    /// Hides every place, then shows those of a level with `count` bottles.
    void show(int count);
    /// Shows one more place, in the shorter row. There must be room.
    void showAnother();
    /// Spaces and scales the places, at once.
    void layOut(float spacing, float scale, float firstRowY);

private:
    void showPlace(int place);

    std::array<Node*, kMaxTubes> nodes_{};
    std::vector<int> shown_;
};

} // namespace vialmix
