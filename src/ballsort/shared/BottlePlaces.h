#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "rules/Board.h"
#include "rules/RowSplit.h"

namespace vialmix {

class LineLayout;
struct Board;
struct BoardSnapshot;

/// How a board of up to `mostBottles` bottles is laid out.
struct BoardSize {
    int mostBottles;
    /// Of the rows, in the contrast group of the bottle test and in the others.
    float contrastSpacing;
    float otherSpacing;
    float factor;
    float firstRowY;
};

/// Smallest board first.
using BoardSizes = std::array<BoardSize, 5>;

/// The two rows of eight places on which bottles stand: 0 to 7 and 8 to 15.
class BottlePlaces {
public:
    /// The scale of a place whose size factor is 1.
    static constexpr float kBottleScale = 0.8f;

    LineLayout* bt1 = nullptr;
    LineLayout* bt2 = nullptr;

    /// Adds the rows, the second at height `secondRowY`, and their hidden, empty places.
    void build(Node& parent, Vec2 placeSize, float secondRowY);

    Node& node(int place) const { return *nodes_.at(place); }
    /// The places in use, in the level's order; extra bottles come last.
    const std::vector<int>& shown() const { return shown_; }
    int bottleCount() const { return static_cast<int>(shown_.size()); }
    /// The place of the bottle with that index in the level's order; none past the last.
    Node* nodeOfBottle(int index) const;
    /// Of things kept by place, those of the places in use, in the level's order.
    template <class T>
    std::vector<T> inOrder(const std::array<T, kMaxTubes>& byPlace) const {
        std::vector<T> ordered;
        for (const int place : shown_) {
            ordered.push_back(byPlace[place]);
        }
        return ordered;
    }
    /// The tubes of `position`, whose colours count from 0, and the bottle on `liftedPlace`.
    BoardSnapshot snapshotOf(const Board& position, std::optional<int> liftedPlace) const;
    bool hasRoom() const { return bottleCount() < kMaxTubes; }

    /// Hides every place, then shows those of a level with `count` bottles.
    void show(int count);
    /// Shows one more place, in the shorter row. There must be room.
    void showAnother();
    /// Spaces and scales the places, at once.
    void layOut(const BoardSizes& sizes);
    void layOut(float spacing, float scale, float firstRowY);
    const BoardSize& sizeIn(const BoardSizes& sizes) const;

private:
    void showPlace(int place);

    std::array<Node*, kMaxTubes> nodes_{};
    std::vector<int> shown_;
};

} // namespace vialmix
