/*
 * Turns a picture into a header and a run of compressed frames, one for each level, and back.
 * Packing writes a level, then halves the picture for the next. Unpacking skips the frames of
 * larger levels and halves the size from the header in step, so both sides have to halve alike.
 */
#include "platform/PackedPicture.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <zstd.h>

namespace vialmix {
namespace {

constexpr std::array kSignature{'V', 'P', 'I', 'C'};
constexpr int kCompressionLevel = 3;
/// No graphics card takes more, and a damaged header must not claim gigabytes.
constexpr int kLongestSide = 8192;

struct Header {
    std::array<char, kSignature.size()> signature;
    std::uint16_t width;
    std::uint16_t height;
};
// The header is copied to and from the file as raw memory, so padding or a wider field would shift
// the frames behind it.
static_assert(sizeof(Header) == kPackedHeaderLength);

std::size_t byteCount(const Bitmap& bitmap) {
    return sizeof(Pixel) * bitmap.size().width * bitmap.size().height;
}

std::string compress(const Bitmap& bitmap) {
    std::string frame(ZSTD_compressBound(byteCount(bitmap)), '\0');
    frame.resize(ZSTD_compress(frame.data(), frame.size(), bitmap.row(0), byteCount(bitmap),
                               kCompressionLevel));
    return frame;
}

/// Takes the first frame off `frames`; it is empty when that frame is damaged or missing.
std::string_view takeFrame(std::string_view& frames) {
    const std::size_t length = ZSTD_findFrameCompressedSize(frames.data(), frames.size());
    // An error counts as length 0: nothing is taken off, and later calls stop at the same damaged
    // place.
    const std::string_view frame = frames.substr(0, ZSTD_isError(length) ? 0 : length);
    frames.remove_prefix(frame.size());
    return frame;
}

} // namespace

std::string packPicture(Bitmap picture) {
    const Header header{kSignature, static_cast<std::uint16_t>(picture.size().width),
                        static_cast<std::uint16_t>(picture.size().height)};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (int level = 0; level < kPictureLevels; ++level) {
        bytes += compress(picture);
        picture = picture.halved();
    }
    return bytes;
}

std::optional<PixelSize> packedPictureSize(std::string_view bytes) {
    Header header{};
    if (bytes.size() >= sizeof header) {
        std::memcpy(&header, bytes.data(), sizeof header);
    }
    const PixelSize size{header.width, header.height};
    // Bytes too short for a header leave it zeroed, and it then fails the signature test.
    const bool sound = header.signature == kSignature && !size.empty() &&
                       size.width <= kLongestSide && size.height <= kLongestSide;
    return sound ? std::optional(size) : std::nullopt;
}

std::optional<Bitmap> unpackPicture(std::string_view bytes, int level) {
    std::optional<PixelSize> size = packedPictureSize(bytes);
    if (!size) {
        return std::nullopt;
    }
    bytes.remove_prefix(kPackedHeaderLength);
    for (int skipped = 0; skipped < level; ++skipped) {
        takeFrame(bytes);
        size = Bitmap::halvedSize(*size);
    }
    const std::string_view frame = takeFrame(bytes);
    Bitmap bitmap(*size);
    // Zstandard reports errors as sizes near the top of the range, so this one comparison catches
    // a damaged frame as well as one of the wrong length.
    if (ZSTD_decompress(bitmap.row(0), byteCount(bitmap), frame.data(), frame.size()) !=
        byteCount(bitmap)) {
        return std::nullopt;
    }
    return bitmap;
}

} // namespace vialmix
