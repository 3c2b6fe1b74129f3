/*
 * Holds the bottles of the pouring board, fills them from a level's cells and reads their colours
 * back as a position. Bottles are built once for all places, and a level shows as many as it
 * needs. `LoadLevel` leaves the board transparent, and `SetBottleSize_four` has to follow to place
 * the bottles and fade them in.
 */
#include "bottlewater/board/WaterBoard.h"

#include <algorithm>

#include "bottlewater/board/BottleView.h"
#include "core/state/ContrastTestCtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {
namespace {

constexpr BoardSizes kSizes{{
    {5, -170, -70, 1.1f, 110},
    {10, -170, -70, 1.1f, 380},
    {12, -100, -50, 1.0f, 299},
    {14, -70, -95, 0.92f, 299},
    {kMaxTubes, -70, -95, 0.84f, 299},
}};
/// The factors outside the contrast group of the bottle test.
constexpr std::array<float, kSizes.size()> kOtherFactors{1.0f, 1.0f, 0.9f, 0.8f, 0.7f};

/// The rows' heights count from here.
constexpr Vec2 kBoardOrigin{0, -190};
constexpr float kSecondRowY = -230;
/// At the smallest scale this is still as wide as a finger.
constexpr Vec2 kTapSize{188, 600};
constexpr float kFadeInTime = 0.18f;

// Outside the contrast group only the factors differ, row by row: the first falls from 1.1 to 1.0.
BoardSizes sizesInForce() {
    BoardSizes sizes = kSizes;
    if (ContrastTestCtr::instance->_contrastTestType_bottle != ContrastTestType_Bottle::contrast) {
        for (std::size_t row = 0; row < sizes.size(); ++row) {
            sizes[row].factor = kOtherFactors[row];
        }
    }
    return sizes;
}

} // namespace

void WaterBoard::build(Node& parent) {
    Node& node = parent.add("bottlesObj_four").setPosition(kBoardOrigin);
    group_ = &node.attach<CanvasGroup>();
    places.build(node, kTapSize, kSecondRowY);
    for (int place = 0; place < kMaxTubes; ++place) {
        bottles[place] = &buildBottle(places.node(place), place);
    }
}

std::vector<Bottle_Water*> WaterBoard::shownBottles() const {
    return places.inOrder(bottles);
}

Board WaterBoard::position() const {
    Board board;
    for (const Bottle_Water* bottle : shownBottles()) {
        board.tubes.push_back(bottle->tube());
    }
    return board;
}

// Empty bottles count as done. One dealt with four equal layers does not, because `full` comes
// from a pour and not from the colours.
bool WaterBoard::isSolved() const {
    return std::ranges::all_of(shownBottles(), [](const Bottle_Water* bottle) {
        return bottle->full || bottle->balls.IsEmpty();
    });
}

void WaterBoard::LoadLevel(const Cells& data) {
    // A fade still running from the last layout would show the bottles before they are placed.
    killTweens(*group_);
    group_->setAlpha(0);
    EnableBottle(static_cast<int>(data.size()));
    AddBallToBottle(data);
}

// Needs a column for each shown bottle, as `cells` is not checked against the end. Negative cells
// are gaps: {2, 0, -1, -1} pushes 2, then 0, and draws two layers.
void WaterBoard::AddBallToBottle(const Cells& data) const {
    auto cells = data.begin();
    for (Bottle_Water* bottle : shownBottles()) {
        for (const int colour : *cells++) {
            if (colour >= 0) {
                bottle->balls.Push({colour});
            }
        }
        bottle->SetWater();
    }
}

void WaterBoard::SetBottleSize_four() {
    places.layOut(sizesInForce());
    fadeTo(group_, 1, kFadeInTime);
}

} // namespace vialmix
