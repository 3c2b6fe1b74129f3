/*
 * Does the calendar arithmetic by turning a Date into std::chrono's types and back. A Date is
 * plain fields and can hold a day that does not exist; parse is where text is checked for that.
 */
#include "platform/Date.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "platform/Strings.h"

namespace vialmix {

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

chrono::year_month_day toChrono(const Date& date) {
    return chrono::year(date.year) / date.month / date.day;
}

Date fromChrono(const chrono::year_month_day& date) {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

} // namespace

Date Date::fromDayNumber(int dayNumber) {
    return fromChrono(chrono::sys_days(chrono::days(dayNumber)));
}

std::optional<Date> Date::parse(std::string_view text) {
    const auto numbers = splitText(text, '-');
    if (numbers.size() != 3) {
        return std::nullopt;
    }
    // A part that is no number becomes 0, which the check below refuses as a year, month or day.
    const auto number = [&](size_t index) { return parseInt(numbers[index]).value_or(0); };
    const Date date{number(0), number(1), number(2)};
    // chrono may keep a month or day in a single byte, so day 261 could turn into 5 and pass ok().
    // Comparing with the date converted back catches that.
    const bool real = date.year >= 1 && date.year <= kLastYear && toChrono(date).ok() &&
                      fromChrono(toChrono(date)) == date;
    return real ? std::optional(date) : std::nullopt;
}

int Date::dayNumber() const {
    return static_cast<int>(chrono::sys_days(toChrono(*this)).time_since_epoch().count());
}

int Date::weekday() const {
    return static_cast<int>(chrono::weekday(toChrono(*this)).c_encoding());
}

int Date::daysInMonth() const {
    return fromChrono(chrono::year(year) / month / chrono::last).day;
}

Date Date::plusMonths(int months) const {
    // Starts from the first of the month, which exists in every month. 31 January 2026 plus one
    // month goes to 1 February, and the day then becomes min(31, 28) = 28.
    Date moved = fromChrono(toChrono(firstOfMonth()) + chrono::months(months));
    moved.day = std::min(day, moved.daysInMonth());
    return moved;
}

std::string Date::text() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

} // namespace vialmix
