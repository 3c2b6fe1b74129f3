#pragma once

#include "core/state/ContrastTestCtr.h"

namespace vialmix {

inline constexpr float kShortWinDelay = 1.5f;

/// Seconds from a win to its view.
inline float winViewDelay() {
    // Leaves the last lid time to land.
    constexpr float kLongWinDelay = 2;
    const ContrastTestType_Full group = ContrastTestCtr::instance->_contrastTestType_full;
    const bool hasLids =
        group == ContrastTestType_Full::contrast || group == ContrastTestType_Full::contrast_new;
    return hasLids ? kLongWinDelay : kShortWinDelay;
}

} // namespace vialmix
