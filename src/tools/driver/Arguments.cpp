/*
 * Consumes a command line from the left. The readers all go through take, which cuts a piece off
 * the front and trims what remains, so an empty rest_ means that nothing is left.
 */
#include "tools/driver/Arguments.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/Strings.h"

namespace vialmix {

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kFarthestPixel = 1e6;

} // namespace

Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {}

std::string Arguments::take(std::size_t length, std::string_view what) {
    if (empty()) {
        throw std::runtime_error(fmt::format("{} is missing", what));
    }
    std::string taken(rest_.substr(0, length));
    // Uses the size of the piece, not length: for the last word length is npos, and substr would
    // throw for a start beyond the end.
    rest_ = trimmed(rest_.substr(taken.size()));
    return taken;
}

std::string Arguments::word(std::string_view what) {
    // With no blank left this passes npos, which take cuts down to the whole remainder.
    return take(rest_.find_first_of(kBlanks), what);
}

std::string Arguments::rest(std::string_view what) {
    return take(rest_.size(), what);
}

int Arguments::integer(std::string_view what) {
    const std::string text = word(what);
    if (const std::optional<int> value = parseInt(text)) {
        return *value;
    }
    throw std::runtime_error(fmt::format("{} must be a whole number, not '{}'", what, text));
}

double Arguments::number(std::string_view what, double low, double high) {
    const std::string text = word(what);
    const char* end = text.data() + text.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole word must be used up: "12px" parses as 12 but stops at the p. A parsed "nan" fails
    // both range comparisons.
    if (error == std::errc() && stop == end && value >= low && value <= high) {
        return value;
    }
    throw std::runtime_error(
        fmt::format("{} must be a number from {} to {}, not '{}'", what, low, high, text));
}

Vec2 Arguments::point() {
    // X is taken in its own statement, ahead of Y.
    const double x = number("X", -kFarthestPixel, kFarthestPixel);
    return {x, number("Y", -kFarthestPixel, kFarthestPixel)};
}

void Arguments::expectEnd() const {
    if (!empty()) {
        throw std::runtime_error(fmt::format("'{}' is one argument too many", rest_));
    }
}

} // namespace vialmix
