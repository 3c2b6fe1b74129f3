#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Date.h"

namespace vialmix {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// A moment as the player's calendar and watch show it.
struct LocalTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Seconds since 1970 UTC to local time.
    static LocalTime at(double unixSeconds);
    /// Reads "2026-03-05T10:00:00", or a date alone; none when it is neither.
    static std::optional<LocalTime> parse(std::string_view text);
    /// The moment that `localSeconds` gives.
    static LocalTime fromLocalSeconds(std::int64_t seconds);

    double unixSeconds() const;
    /// Whole seconds from local midnight of 1 January 1970.
    std::int64_t localSeconds() const;
};

/// The game's only source of time: the system's, or a virtual one that moves only when told to.
class Clock {
public:
    /// With a start (seconds since 1970 UTC) the clock is virtual.
    explicit Clock(std::optional<double> virtualStart = std::nullopt);

    /// Seconds since 1970 UTC. It jumps when the player sets the system's clock.
    double now() const;
    /// Seconds since launch. It never jumps, so time-outs are measured with it.
    double uptime() const;

    bool isVirtual() const { return virtualStart_.has_value(); }

    LocalTime localTime() const { return LocalTime::at(now()); }
    Date today() const { return localTime().date; }
    /// Local days since 1 January 1970.
    int dayNumber() const { return today().dayNumber(); }
    /// Whole seconds from local midnight of 1 January 1970 to the local time.
    std::int64_t localSeconds() const;

    /// Lets time pass on a virtual clock; the frame loop calls it. A real clock ignores it.
    void advance(double seconds);
    /// Moves the wall clock alone, either way, as setting the system's clock would.
    void shift(double seconds) { shift_ += seconds; }

private:
    std::optional<double> virtualStart_;
    double steadyStart_;
    double virtualUptime_ = 0;
    double shift_ = 0;
};

Clock& wallClock();

} // namespace vialmix
