/*
 * Maps the bottles of a level, numbered in order, to fixed places in two rows. build has to come
 * first and creates the places hidden; show picks those for a level, showAnother appends one, and
 * layOut spaces and scales the rows. They share shown_, in which the position is a bottle's index
 * and the value is its place.
 */
#include "ballsort/shared/BottlePlaces.h"

#include <algorithm>

#include "core/state/ContrastTestCtr.h"
#include "engine/widgets/LineLayout.h"
#include "rules/Board.h"
#include "ui/game/Game.h"

namespace vialmix {
namespace {

constexpr float kRowWidth = 1100;

} // namespace

void BottlePlaces::build(Node& parent, Vec2 placeSize, float secondRowY) {
    const Vec2 rowSize{kRowWidth, placeSize.y};
    bt1 = &parent.add("bt1").setSize(rowSize).attach<RowLayout>();
    bt2 = &parent.add("bt2").setSize(rowSize).setPosition({0, secondRowY}).attach<RowLayout>();
    for (int place = 0; place < kMaxTubes; ++place) {
        Node& row = (place < kPlacesPerRow ? bt1 : bt2)->node();
        nodes_[place] =
            &row.add("Bottle" + std::to_string(place)).setSize(placeSize).setActive(false);
    }
}

void BottlePlaces::show(int count) {
    for (Node* place : nodes_) {
        place->setActive(false);
    }
    shown_.clear();
    const RowSplit split = RowSplit::forBottles(count);
    for (int index = 0; index < count; ++index) {
        showPlace(split.placeOf(index));
    }
}

// Appending keeps the indices of the bottles already shown. A row's count serves as its next free
// place, which relies on each row being filled without gaps from its lowest place. With 5 and 4
// bottles the new one goes to 8 + 4 = 12; with 5 and 5 the tie goes to the second row, at 13.
void BottlePlaces::showAnother() {
    const auto inFirstRow = [](int place) { return place < kPlacesPerRow; };
    const int first = static_cast<int>(std::ranges::count_if(shown_, inFirstRow));
    const int second = bottleCount() - first;
    const bool staysOneRow = RowSplit::forBottles(bottleCount() + 1).second == 0;
    showPlace(staysOneRow || first < second ? first : kPlacesPerRow + second);
}

void BottlePlaces::showPlace(int place) {
    shown_.push_back(place);
    node(place).setActive(true);
}

Node* BottlePlaces::nodeOfBottle(int index) const {
    return index >= 0 && index < bottleCount() ? &node(shown_[index]) : nullptr;
}

// Picks the first size that holds the bottles: between entries for 5 and 7, a board of 6 takes the
// one for 7. The last entry has to cover the largest board, since the result is dereferenced.
const BoardSize& BottlePlaces::sizeIn(const BoardSizes& sizes) const {
    return *std::ranges::lower_bound(sizes, bottleCount(), {}, &BoardSize::mostBottles);
}

void BottlePlaces::layOut(const BoardSizes& sizes) {
    const BoardSize& size = sizeIn(sizes);
    const bool isContrast =
        ContrastTestCtr::instance->_contrastTestType_bottle == ContrastTestType_Bottle::contrast;
    layOut(isContrast ? size.contrastSpacing : size.otherSpacing, size.factor * kBottleScale,
           size.firstRowY);
}

void BottlePlaces::layOut(float spacing, float scale, float firstRowY) {
    // Hidden places are scaled too, so one that is shown later already matches the others.
    for (Node* place : nodes_) {
        place->setScale(scale);
    }
    bt1->node().setPosition({bt1->node().position().x, firstRowY});
    for (LineLayout* row : {bt1, bt2}) {
        row->setSpacing(spacing).arrange();
    }
}

BoardSnapshot BottlePlaces::snapshotOf(const Board& position,
                                       std::optional<int> liftedPlace) const {
    BoardSnapshot shot;
    for (const Tube& tube : position.tubes) {
        // The size is the index of the tube about to be added, so this test has to precede
        // emplace_back. `lifted` counts from 1: with places 0, 1 and 8 in use, a bottle lifted on
        // 8 gives 3.
        if (shown_.at(shot.tubes.size()) == liftedPlace) {
            shot.lifted = static_cast<int>(shot.tubes.size()) + 1;
        }
        std::vector<int>& colours = shot.tubes.emplace_back();
        for (int place = 0; place < tube.size(); ++place) {
            colours.push_back(tube[place] + 1);
        }
    }
    return shot;
}

} // namespace vialmix
