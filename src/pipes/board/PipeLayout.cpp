/*
 * Computes scales and mouth positions for a number of pipes, from numbers alone and without
 * touching a node.
 */
#include "pipes/board/PipeLayout.h"

#include <array>

#include "rules/RowSplit.h"

namespace vialmix {
namespace {

constexpr int kFewestPipes = 2;
constexpr std::array kScales{1.0f,  1.0f,  0.95f, 0.9f,  0.88f, 0.88f,
                             0.88f, 0.85f, 0.85f, 0.82f, 0.82f};
constexpr float kSmallestScale = 0.8f;
/// A longer row is squeezed into the width of this many pipes.
constexpr int kRoomyRow = 4;

// Centres the row on x = 0: three pipes at 230 stand at -230, 0 and 230. Six pipes get a spacing
// of 230 * 4 / 6, about 153. A count of zero adds nothing.
void addRow(std::vector<PipePlace>& places, int count, float interval, float y) {
    const auto pipes = static_cast<float>(count);
    const float spacing = count <= kRoomyRow ? interval : interval * kRoomyRow / pipes;
    for (int i = 0; i < count; ++i) {
        places.push_back({{(static_cast<float>(i) - (pipes - 1) / 2) * spacing, y}, spacing});
    }
}

} // namespace

// The table covers 2 to 12 pipes; a count on either side of that gets the smallest scale.
float PipeLayout::scaleFor(int count) {
    const int index = count - kFewestPipes;
    return index >= 0 && index < std::ssize(kScales) ? kScales[index] : kSmallestScale;
}

std::vector<PipePlace> PipeLayout::places(int count) const {
    const RowSplit rows = RowSplit::forPipes(count);
    // Places refer to the mouth, so half the scaled height is added to centre the glass itself on
    // its row.
    const float base = scaleFor(count) * pipeHeight / 2;
    const float rowOffset = rows.second > 0 ? intervalY / 2 : 0;
    std::vector<PipePlace> result;
    addRow(result, rows.first, intervalX, base + rowOffset);
    addRow(result, rows.second, intervalX, base - rowOffset);
    return result;
}

} // namespace vialmix
