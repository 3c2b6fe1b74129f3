#pragma once

#include <ctime>

// What the measuring program and the probe inside a measured program say to each other.

namespace vialmix {

/// The socket, as the measured program inherits it.
inline constexpr int kProbeSocket = 100;
inline constexpr int kProbedWidth = 540;
inline constexpr int kProbedHeight = 960;
/// The most frame times that one `TakeFrameTimes` answers with; older ones are dropped.
inline constexpr int kMostFrameTimes = 8192;

/// Each is answered with a `ProbeReading`. `TakeFrameTimes` sends the milliseconds of the frames
/// swapped since it was last given before that: a packet of floats, their number first.
struct ProbeOrder {
    enum class Kind { Read, Tap, Back, Minimise, TakeFrameTimes };

    Kind kind = Kind::Read;
    /// Window pixels, for a tap.
    int x = 0;
    int y = 0;
};

/// The first one comes unasked, when the first frame is finished.
struct ProbeReading {
    /// Of the monotonic clock, which all processes share.
    double wallSeconds = 0;
    /// Of all threads since the launch.
    double cpuSeconds = 0;
    int frames = 0;
};

inline double secondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace vialmix
