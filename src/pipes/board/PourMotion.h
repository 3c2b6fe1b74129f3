#pragma once

namespace vialmix {

/// How a pipe tilts for one pour. Angles are degrees, counter-clockwise.
struct PourMotion {
    /// The tilt, and the vertical scale of the water column, when the flow starts and when it ends.
    float angle1 = 0;
    float angle2 = 0;
    float scale1 = 1;
    float scale2 = 1;
    /// The lip over which it pours, across the pipe's width.
    float pivotX = 0;
    /// The bottom corner on which the water stands: 0 left, 1 right.
    float columnPivotX = 0;

    /// The pipe leans towards the middle of the screen, where there is always room for it.
    static PourMotion choose(int unitsBefore, int unitsLeft, float pourPivotX, bool targetIsRight);
};

} // namespace vialmix
