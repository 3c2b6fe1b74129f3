#pragma once

#include <algorithm>

namespace vialmix {

/// The seconds that a daily challenge gives for a board of that many pipes: ten for each, but none
/// for the two that start empty.
constexpr int dailyTimeLimit(int pipes) {
    constexpr int kSecondsPerPipe = 10;
    constexpr int kSecondsTakenOff = 20;
    return std::max(kSecondsPerPipe * pipes - kSecondsTakenOff, 0);
}

} // namespace vialmix
