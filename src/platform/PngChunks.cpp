#include "platform/PngChunks.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/ByteOrder.h"

namespace vialmix {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};
/// A chunk's length and name before its data, and its check sum after.
constexpr std::size_t kChunkFrame = 12;
constexpr std::size_t kHeaderLength = 13;

struct Chunk {
    std::string_view name;
    std::string_view data;
    /// With its frame.
    std::string_view whole;
};

/// Calls `visit` with each whole chunk after the signature, in order. Returns where the first
/// chunk that runs past the end begins, or the end.
template <class Visit>
std::size_t forEachChunk(std::string_view png, Visit visit) {
    std::size_t at = kPngSignature.size();
    while (png.size() - at >= kChunkFrame) {
        const std::size_t length = bigEndianAt(png, at);
        if (length > png.size() - at - kChunkFrame) {
            break;
        }
        visit(Chunk{png.substr(at + 4, 4), png.substr(at + 8, length),
                    png.substr(at, kChunkFrame + length)});
        at += kChunkFrame + length;
    }
    return at;
}

bool decidesPixels(std::string_view name) {
    for (const std::string_view kept :
         {"IHDR", "PLTE", "tRNS", "gAMA", "sRGB", "cHRM", "sBIT", "IDAT", "IEND"}) {
        if (name == kept) {
            return true;
        }
    }
    return false;
}

/// Of rows that each start with the byte that names their filter.
std::uint64_t rowBytes(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel) {
    return width == 0 ? 0 : height * (1 + (width * bitsPerPixel + 7) / 8);
}

/// What the inflated rows of a picture with this header hold; none for a header that is unsound.
std::optional<std::uint64_t> rowsLength(std::string_view header) {
    if (header.size() != kHeaderLength) {
        return std::nullopt;
    }
    const std::uint64_t width = bigEndianAt(header, 0);
    const std::uint64_t height = bigEndianAt(header, 4);
    const auto depth = static_cast<unsigned char>(header[8]);
    const auto colours = static_cast<unsigned char>(header[9]);
    // Grey, -, RGB, palette, grey and alpha, -, RGBA.
    constexpr std::array<int, 7> kChannels{1, 0, 3, 1, 2, 0, 4};
    if (colours >= kChannels.size() || kChannels[colours] == 0) {
        return std::nullopt;
    }
    const std::uint64_t bits = std::uint64_t{depth} * kChannels[colours];
    if (header[12] == 0) {
        return rowBytes(width, height, bits);
    }
    // Adam7 sends seven smaller pictures, each of the pixels that start at (x, y) and repeat every
    // (dx, dy).
    struct Pass {
        std::uint64_t x, y, dx, dy;
    };
    constexpr std::array<Pass, 7> kPasses{{{0, 0, 8, 8},
                                           {4, 0, 8, 8},
                                           {0, 4, 4, 8},
                                           {2, 0, 4, 4},
                                           {0, 2, 2, 4},
                                           {1, 0, 2, 2},
                                           {0, 1, 1, 2}}};
    std::uint64_t length = 0;
    for (const Pass& pass : kPasses) {
        const auto count = [](std::uint64_t size, std::uint64_t start, std::uint64_t step) {
            return size > start ? (size - start + step - 1) / step : 0;
        };
        length += rowBytes(count(width, pass.x, pass.dx), count(height, pass.y, pass.dy), bits);
    }
    return length;
}

/// Whether the zlib stream in those parts gives more than `limit` bytes before it ends.
bool inflatesPast(const std::vector<std::string_view>& parts, std::uint64_t limit) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return false;
    }
    std::vector<Bytef> out(std::size_t{64} << 10);
    std::uint64_t inflated = 0;
    int result = Z_OK;
    for (auto part = parts.begin(); part != parts.end() && result == Z_OK; ++part) {
        stream.next_in = reinterpret_cast<const Bytef*>(part->data());
        stream.avail_in = static_cast<uInt>(part->size());
        // Until this part is used up, and what it holds back has come out.
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            result = inflate(&stream, Z_NO_FLUSH);
            inflated += out.size() - stream.avail_out;
        } while (result == Z_OK && inflated <= limit &&
                 (stream.avail_in > 0 || stream.avail_out == 0));
    }
    inflateEnd(&stream);
    return inflated > limit;
}

} // namespace

std::string pixelChunksOf(std::string_view png) {
    if (!png.starts_with(kPngSignature)) {
        return std::string(png);
    }
    std::string kept(kPngSignature);
    const std::size_t end = forEachChunk(png, [&kept](const Chunk& chunk) {
        if (decidesPixels(chunk.name)) {
            kept.append(chunk.whole);
        }
    });
    kept.append(png.substr(end));
    return kept;
}

bool inflatesPastItsRows(std::string_view png) {
    std::optional<std::uint64_t> rows;
    std::vector<std::string_view> compressed;
    if (png.starts_with(kPngSignature)) {
        forEachChunk(png, [&](const Chunk& chunk) {
            if (chunk.name == "IHDR" && !rows) {
                rows = rowsLength(chunk.data);
            } else if (chunk.name == "IDAT") {
                compressed.push_back(chunk.data);
            }
        });
    }
    // An encoder writes the rows and ends the stream; the eighth is room for one that pads.
    return rows && inflatesPast(compressed, *rows + *rows / 8);
}

} // namespace vialmix
