/*
 * Damages sound input in ways that a reader is likely to stumble over. Text and unknown bytes go
 * through one to three random accidents, some of which swap a number for an absurd JSON value. PNG
 * files get a single accident placed on a chunk border. All randomness comes from the caller's
 * dice, so equal dice and input give equal damage.
 */
#include "stress/Garble.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ByteOrder.h"
#include "platform/Random.h"

namespace vialmix {

namespace {

// Each entry is JSON text by itself, so it can stand where a number stood and leave the rest well
// formed. They include the limits of int and the value just past 32 bits, and strings, objects and
// lists where a number is due.
constexpr std::array kAbsurdValues{"0",
                                   "1",
                                   "-1",
                                   "-5",
                                   "13",
                                   "99",
                                   "1000000",
                                   "2147483647",
                                   "2147483646",
                                   "-2147483648",
                                   "1e38",
                                   "-1e300",
                                   "0.5",
                                   "true",
                                   "4294967296",
                                   "[1,2]",
                                   R"({"a":1})",
                                   R"("text")",
                                   R"("")",
                                   R"("-7")",
                                   R"("99999999999999999999")",
                                   R"("{0}<color=\n\u0000")"};
constexpr const char* kDigits = "0123456789";
/// Enough to overflow the stack of whatever recurses through it.
constexpr int kDeepNesting = 200'000;
// As the upper bound is left out of a draw, pieces are 1 to 39 bytes long.
constexpr int kLongestPiece = 40;

// Replaces the first run of digits at or after the given place. A place inside a number hits just
// its tail: from 1 in "120" the "1" stays. A sign or a point stays as well, and without digits
// nothing changes.
void replaceNumber(std::string& bytes, std::size_t from, const std::string& replacement) {
    if (const auto start = bytes.find_first_of(kDigits, from); start != std::string::npos) {
        bytes.replace(start, bytes.find_first_not_of(kDigits, start) - start, replacement);
    }
}

// Needs at least one byte, because the place must be an index into the text. Ten draws share the
// cases: two in ten write a small number and three in ten an absurd one.
void haveAccident(std::string& bytes, Random& dice) {
    const std::size_t place = dice.range(0, bytes.size());
    const std::size_t length = dice.range(1, kLongestPiece);
    switch (dice.range(0, 10)) {
    case 0:
        return bytes.resize(place);
    case 1:
        bytes[place] ^= 1 << dice.range(0, 8);
        return;
    case 2:
        bytes.erase(place, length);
        return;
    case 3:
        bytes.insert(place, bytes.substr(dice.range(0, bytes.size()), length));
        return;
    case 4:
        // Near the end fewer bytes are removed than written: place 8 of 10 with length 5 removes
        // two and leaves 13.
        bytes.replace(place, length, length, static_cast<char>(dice.range(0, 256)));
        return;
    case 5:
        // The nested lists add 400,000 bytes, so just one in ten of these draws inserts them and
        // the others do nothing.
        if (dice.range(0, 10) == 0) {
            replaceNumber(bytes, place,
                          std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']'));
        }
        return;
    case 6:
    case 7:
        return replaceNumber(bytes, place, std::to_string(dice.range(0, 18)));
    default:
        return replaceNumber(bytes, place, absurdJson(dice));
    }
}

/// Where each chunk of a PNG file starts, after the signature.
std::vector<std::size_t> chunkStarts(const std::string& png) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kFrame = 12;
    std::vector<std::size_t> starts;
    // A chunk is its data plus 12 bytes for length, type and checksum. A first chunk with 13 bytes
    // of data starts at 8, so the next starts at 33. A length that runs past the end stops the
    // walk.
    for (std::size_t at = kSignature; at + kFrame <= png.size();) {
        starts.push_back(at);
        at += kFrame + bigEndianAt(png, at);
    }
    return starts;
}

void setLength(std::string& png, std::size_t chunk, std::uint32_t length) {
    // PNG stores lengths with the highest byte first, so the shift falls as the index grows.
    for (int shift = 24, index = 0; shift >= 0; shift -= 8, ++index) {
        png[chunk + index] = static_cast<char>(length >> shift);
    }
}

} // namespace

std::string garblePng(std::string png, Random& dice) {
    const std::vector<std::size_t> starts = chunkStarts(png);
    // Too short to hold a chunk, so there is nothing to aim at.
    if (starts.empty()) {
        return png;
    }
    const std::size_t chunk = dice.pick(starts);
    constexpr std::size_t kHeader = 8;
    switch (dice.range(0, 4)) {
    case 0:
        // Multiples of 16 up to 16,777,200, which may fall within the file or far beyond it.
        setLength(png, chunk, static_cast<std::uint32_t>(dice.range(0, 1 << 20)) << 4);
        return png;
    case 1:
        // At the top of 32 bits, adding the 12 bytes around the data can wrap: 4294967295 + 12
        // becomes 11.
        setLength(png, chunk, 0xFFFFFFFFU - static_cast<std::uint32_t>(dice.range(0, 16)));
        return png;
    case 2:
        // Keeps length and type and up to three bytes more, so the announced rest is missing.
        png.resize(std::min(png.size(), chunk + kHeader + dice.range(0, 4)));
        return png;
    default:
        // A chunk longer than the piece is repeated just in its beginning, and the whole one then
        // follows in the middle of it.
        png.insert(chunk, png.substr(chunk, dice.range(1, kLongestPiece)));
        return png;
    }
}

std::string absurdJson(Random& dice) {
    return dice.pick(kAbsurdValues);
}

std::string garble(std::string bytes, Random& dice) {
    // An accident can leave nothing, and the next one would have no byte to strike, so the loop
    // ends there.
    for (int left = dice.rangeInclusive(1, 3); left > 0 && !bytes.empty(); --left) {
        haveAccident(bytes, dice);
    }
    return bytes;
}

} // namespace vialmix
