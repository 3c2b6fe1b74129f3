#pragma once

#include <cstdint>

namespace vialmix {

/// Seconds by which a timer may fall short and still count as run out, so that 12 frames of 1/60 s
/// make 0.2 s whatever the rounding.
inline constexpr double kTimeTolerance = 1e-5;

/// The time of the current frame, in seconds since the launch.
struct FrameTime {
    std::uint64_t frame = 0;
    double game = 0; ///< Follows the time scale.
    double real = 0;
    double gameDelta = 0;
    double realDelta = 0;
};

} // namespace vialmix
