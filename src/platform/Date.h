#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vialmix {

/// A day of the Gregorian calendar. Months and days count from 1.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    static Date fromDayNumber(int dayNumber);
    /// Reads YYYY-MM-DD; none when the text names no real day.
    static std::optional<Date> parse(std::string_view text);

    /// Days since 1 January 1970.
    int dayNumber() const;
    /// 0 is Sunday, 6 is Saturday.
    int weekday() const;
    int daysInMonth() const;
    Date firstOfMonth() const { return {year, month, 1}; }
    Date plusDays(int days) const { return fromDayNumber(dayNumber() + days); }
    /// A day past the end of the new month becomes its last day.
    Date plusMonths(int months) const;
    /// YYYY-MM-DD, whatever the locale.
    std::string text() const;

    auto operator<=>(const Date&) const = default;
};

} // namespace vialmix
