#pragma once

#include <span>

#include "ballsort/shared/BottlePlaces.h"

namespace vialmix {

class LveditorBottle;
class LvEditorSpriteCtr;

/// The editor's two rows of bottles of one size.
class BottleSet : public Behaviour {
public:
    /// A hidden set whose bottles have `capacity` places: 3, 4 or 5.
    static BottleSet& build(Node& parent, int capacity, const LvEditorSpriteCtr& sprites);

    explicit BottleSet(int capacity) : capacity_(capacity) {}

    /// The bottles in use in the order of the level file: the first row, then the second.
    std::vector<LveditorBottle*> inUse() const;
    int bottleCount() const { return countInRow(0) + countInRow(1); }

    /// Bottle after bottle, bottom first.
    std::vector<int> cells() const;
    /// Shows as many bottles as `cells` fills, split over the rows as the game does it.
    void show(std::span<const int> cells);

    /// There must be room for it.
    void add();
    /// There must be one. It keeps its balls.
    void cut();

private:
    LveditorBottle& bottleAt(int place) const;
    int countInRow(int row) const;
    void SetBottleSize();

    int capacity_;
    BottlePlaces places_;
};

} // namespace vialmix
