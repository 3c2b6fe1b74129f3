#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vialmix {

/// The four bytes from `at` on, the most significant first, as files such as PNG and SQLite's log
/// store their numbers. There must be four.
constexpr std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = at; index < at + 4; ++index) {
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

/// The four bytes from `at` on, the least significant first.
constexpr std::uint32_t littleEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = at + 4; index > at; --index) {
        value = value << 8 | static_cast<unsigned char>(bytes[index - 1]);
    }
    return value;
}

} // namespace vialmix
