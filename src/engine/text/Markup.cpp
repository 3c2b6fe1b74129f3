/*
 * Splits text with colour tags into plain text and a list of colour changes, each placed by its
 * byte offset in the plain text. parseMarkup goes through the input once with the open colours on
 * a stack, whose bottom entry of none is never popped; colorAt later looks a byte up in the list.
 */
#include "engine/text/Markup.h"

#include <charconv>

namespace vialmix {
namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";
constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kRgbaDigits = 8;

/// Takes a well-formed opening tag off the front of `rest`.
std::optional<Color> takeOpeningTag(std::string_view& rest) {
    if (!rest.starts_with(kOpening)) {
        return std::nullopt;
    }
    const std::string_view digits = rest.substr(kOpening.size());
    std::uint32_t value = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    const auto count = static_cast<std::size_t>(end - digits.data());
    // from_chars takes the whole run of hex digits, even one too long for 32 bits, so the count
    // also rules out an overflowed value.
    if ((count != kRgbDigits && count != kRgbaDigits) || !digits.substr(count).starts_with('>')) {
        return std::nullopt;
    }
    rest = digits.substr(count + 1);
    return count == kRgbDigits ? Color::hex(value)
                               : Color::hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

} // namespace

std::optional<Color> ColoredText::colorAt(std::size_t byte) const {
    std::optional<Color> color;
    // parseMarkup adds changes in order of start, and of several at one byte the last wins, as
    // when one tag closes and another opens at once.
    for (const Change& change : changes) {
        if (change.start <= byte) {
            color = change.color;
        }
    }
    return color;
}

ColoredText parseMarkup(std::string_view markup) {
    ColoredText result;
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!markup.empty()) {
        if (const auto color = takeOpeningTag(markup)) {
            // A closing tag with nothing open falls through and stays in the text.
            open.push_back(color);
        } else if (open.size() > 1 && markup.starts_with(kClosing)) {
            open.pop_back();
            markup.remove_prefix(kClosing.size());
        } else {
            result.text += markup.front();
            markup.remove_prefix(1);
            continue;
        }
        result.changes.push_back({result.text.size(), open.back()});
    }
    return result;
}

} // namespace vialmix
