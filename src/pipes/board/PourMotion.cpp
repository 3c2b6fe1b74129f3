#include "pipes/board/PourMotion.h"

#include <array>

#include "rules/Tube.h"

namespace vialmix {
namespace {

struct Tilt {
    float angle;
    float columnScale;
};

/// By the units in the pipe: the tilt that brings them to the lip.
constexpr std::array<Tilt, kTubeCapacity + 1> kTilts{
    {{90, 1.0f}, {81, 0.6f}, {69, 0.68f}, {56, 0.75f}, {36, 0.85f}}};

} // namespace

PourMotion PourMotion::choose(int unitsBefore, int unitsLeft, float pourPivotX,
                              bool targetIsRight) {
    const Tilt start = kTilts.at(unitsBefore);
    const Tilt end = kTilts.at(unitsLeft);
    const float side = targetIsRight ? -1.0f : 1.0f;
    return {.angle1 = side * start.angle,
            .angle2 = side * end.angle,
            .scale1 = start.columnScale,
            .scale2 = end.columnScale,
            .pivotX = targetIsRight ? 1 - pourPivotX : pourPivotX,
            .columnPivotX = targetIsRight ? 1.0f : 0.0f};
}

} // namespace vialmix
