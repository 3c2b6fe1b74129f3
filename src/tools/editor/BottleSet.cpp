/*
 * Keeps a fixed pool of `kMaxTubes` bottles and shows or hides them instead of making new ones. A
 * bottle is in use exactly while its node is active, and the counts, the order and the cells are
 * all derived from that. `show`, `add` and `cut` change which nodes are active and then call
 * `SetBottleSize`, which lays out the rows and numbers the bottles anew.
 */
#include "tools/editor/BottleSet.h"

#include <algorithm>

#include "tools/editor/EditorBottleView.h"
#include "tools/editor/LveditorBottle.h"

namespace vialmix {
namespace {

/// The rows' heights count from here. Two rows of five-ball bottles just fit between the bars.
constexpr Vec2 kBoardOrigin{0, -70};
constexpr float kSecondRowY = -260;

struct RowSize {
    int mostBottles;
    float spacing;
    float scale;
    float firstRowY;
};

constexpr RowSize kOneRow{5, -170, 0.88f, 110};
constexpr RowSize kTwoRows{10, -170, 0.88f, 380};
// Must stay sorted by `mostBottles`, as `SetBottleSize` searches it by halves. Eleven bottles get
// the entry for 12 and so the scale 0.8.
constexpr std::array<RowSize, 5> kRowSizes{{
    kOneRow,
    kTwoRows,
    {12, -100, 0.8f, 299},
    {14, -70, 0.736f, 299},
    {kMaxTubes, -70, 0.672f, 299},
}};

} // namespace

BottleSet& BottleSet::build(Node& parent, int capacity, const LvEditorSpriteCtr& sprites) {
    Node& node = parent.add("bottles").setPosition(kBoardOrigin).setActive(false);
    auto& set = node.attach<BottleSet>(capacity);
    set.places_.build(node, editorBottleSize(capacity), kSecondRowY);
    for (int place = 0; place < kMaxTubes; ++place) {
        buildEditorBottle(set.places_.node(place), capacity, sprites);
    }
    return set;
}

std::vector<LveditorBottle*> BottleSet::inUse() const {
    std::vector<LveditorBottle*> bottles;
    for (int place = 0; place < kMaxTubes; ++place) {
        if (places_.node(place).active()) {
            bottles.push_back(&bottleAt(place));
        }
    }
    return bottles;
}

std::vector<int> BottleSet::cells() const {
    std::vector<int> all;
    for (const LveditorBottle* bottle : inUse()) {
        std::ranges::copy(bottle->cells(), std::back_inserter(all));
    }
    return all;
}

void BottleSet::show(std::span<const int> cells) {
    // The division drops an unfinished bottle: 11 cells at capacity 4 show two bottles and leave
    // three cells unused.
    places_.show(static_cast<int>(cells.size()) / capacity_);
    for (int place = 0; place < kMaxTubes; ++place) {
        // Hidden bottles are cleared too, or balls of the previous level could come back with
        // `add`.
        bottleAt(place).clear();
    }
    for (LveditorBottle* bottle : inUse()) {
        bottle->paint(cells.first(capacity_));
        cells = cells.subspan(capacity_);
    }
    SetBottleSize();
}

void BottleSet::add() {
    const int first = countInRow(0);
    const int second = countInRow(1);
    const bool fitsOneRow = RowSplit::forBottles(first + second + 1).second == 0;
    LveditorBottle& bottle =
        bottleAt(fitsOneRow || first < second ? first : kPlacesPerRow + second);
    bottle.node().setActive(true);
    // `cut` leaves the balls in the bottle it hides. In a single row `add` brings them back, and
    // otherwise the bottle starts empty.
    if (!fitsOneRow) {
        bottle.clear();
    }
    SetBottleSize();
}

void BottleSet::cut() {
    inUse().back()->node().setActive(false);
    SetBottleSize();
}

LveditorBottle& BottleSet::bottleAt(int place) const {
    return *places_.node(place).get<LveditorBottle>();
}

int BottleSet::countInRow(int row) const {
    int count = 0;
    for (int column = 0; column < kPlacesPerRow; ++column) {
        count += places_.node(row * kPlacesPerRow + column).active() ? 1 : 0;
    }
    return count;
}

void BottleSet::SetBottleSize() {
    const RowSize& size =
        *std::ranges::lower_bound(kRowSizes, bottleCount(), {}, &RowSize::mostBottles);
    // After cuts, five bottles or fewer may still stand in two rows, which must not overlap.
    const bool needsRoom = bottleCount() <= kOneRow.mostBottles && countInRow(1) > 0;
    // Only the height is borrowed: three bottles over two get 380 instead of 110, while spacing
    // and scale are the same in both entries.
    places_.layOut(size.spacing, size.scale, (needsRoom ? kTwoRows : size).firstRowY);
    for (int number = 1; LveditorBottle * bottle : inUse()) {
        bottle->setNumber(number++);
    }
}

} // namespace vialmix
