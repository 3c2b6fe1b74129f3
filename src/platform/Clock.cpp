/*
 * Converts between Unix seconds, calendar fields and local seconds, and tells the time from the
 * system or from a virtual count. Unix seconds go through the C library's time zone rules, while
 * local seconds are plain arithmetic with 86400 seconds in each day. Clock applies its shift to
 * the wall time alone, so uptime is unaffected by it.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace vialmix {

namespace {

constexpr int kTmFirstYear = 1900;
/// 30 December 9999: later days have no four-digit year.
constexpr double kLatestMoment = 253402128000.0;

template <class SystemClock>
double secondsOn() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

} // namespace

LocalTime LocalTime::at(double unixSeconds) {
    // The limit lies two days before the year 10000 in UTC, so no time zone can carry the local
    // year past 9999.
    const auto moment = static_cast<time_t>(std::clamp(unixSeconds, 0.0, kLatestMoment));
    std::tm fields{};
    localtime_r(&moment, &fields);
    const Date date{fields.tm_year + kTmFirstYear, fields.tm_mon + 1, fields.tm_mday};
    return {date, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

std::optional<LocalTime> LocalTime::parse(std::string_view text) {
    const size_t split = text.find('T');
    // Without a 'T' the split is npos, so the whole text is read as the date and the time stays at
    // midnight.
    const auto date = Date::parse(text.substr(0, split));
    if (!date) {
        return std::nullopt;
    }
    std::tm fields{};
    if (split != std::string_view::npos) {
        const std::string time(text.substr(split + 1));
        const char* end = strptime(time.c_str(), "%H:%M:%S", &fields);
        // strptime stops after the seconds, so text left over, as in "10:00:00Z", is refused, and
        // so is a 'T' with nothing after it.
        if (!end || *end != '\0') {
            return std::nullopt;
        }
    }
    return LocalTime{*date, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

LocalTime LocalTime::fromLocalSeconds(std::int64_t seconds) {
    // Rounds down before 1970 too, where plain division would round towards zero. For -1 the day
    // is -86400 / 86400 = -1 and the second 86399, which is 23:59:59 on 31 December 1969.
    const std::int64_t day =
        seconds >= 0 ? seconds / kSecondsPerDay : (seconds - kSecondsPerDay + 1) / kSecondsPerDay;
    const auto second = static_cast<int>(seconds - day * kSecondsPerDay);
    return {Date::fromDayNumber(static_cast<int>(day)), second / kSecondsPerHour,
            second % kSecondsPerHour / kSecondsPerMinute, second % kSecondsPerMinute};
}

std::int64_t LocalTime::localSeconds() const {
    return std::int64_t{date.dayNumber()} * kSecondsPerDay + (hour * 60 + minute) * 60 + second;
}

double LocalTime::unixSeconds() const {
    // A tm_isdst of -1 leaves it to mktime to find out whether summer time holds at that moment.
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = date.day,
                   .tm_mon = date.month - 1,
                   .tm_year = date.year - kTmFirstYear,
                   .tm_isdst = -1};
    return static_cast<double>(std::mktime(&fields));
}

Clock::Clock(std::optional<double> virtualStart)
    : virtualStart_(virtualStart), steadyStart_(secondsOn<std::chrono::steady_clock>()) {}

double Clock::now() const {
    // A virtual start of 1000, advanced by 5 and shifted by -10, gives 995 here, while uptime
    // stays 5.
    const double unshifted =
        virtualStart_ ? *virtualStart_ + virtualUptime_ : secondsOn<std::chrono::system_clock>();
    return std::clamp(unshifted + shift_, 0.0, kLatestMoment);
}

double Clock::uptime() const {
    return virtualStart_ ? virtualUptime_ : secondsOn<std::chrono::steady_clock>() - steadyStart_;
}

std::int64_t Clock::localSeconds() const {
    return localTime().localSeconds();
}

void Clock::advance(double seconds) {
    virtualUptime_ += seconds;
}

} // namespace vialmix
