#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace vialmix {
namespace {

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string chunk(const std::string& name, const std::string& data) {
    const std::string named = name + data;
    const auto* bytes = reinterpret_cast<const Bytef*>(named.data());
    return bigEndian(data.size()) + named + bigEndian(crc32(0, bytes, named.size()));
}

/// A text that inflates to `size` bytes.
std::string compressedText(std::size_t size) {
    const std::string text(size, 'a');
    uLongf length = compressBound(text.size());
    std::string packed(length, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
              reinterpret_cast<const Bytef*>(text.data()), text.size(), Z_BEST_COMPRESSION);
    packed.resize(length);
    return packed;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Png, TextsInsideAPictureCostNoMemory) {
    const TempFolder folder;
    const std::string path = folder.path() + "/small.png";
    ASSERT_TRUE(Bitmap({4, 4}).writePng(path));
    const std::string small = readFile(path).value();

    // Forty compressed texts of 7 MiB each, after the header: libpng would inflate and keep them.
    constexpr std::size_t kHeaderEnd = 8 + 12 + 13;
    const std::string text = chunk("zTXt", std::string("note\0\0", 6) + compressedText(7 << 20));
    std::string stuffed = small.substr(0, kHeaderEnd);
    for (int count = 0; count < 40; ++count) {
        stuffed += text;
    }
    stuffed += small.substr(kHeaderEnd);

    const long before = peakKilobytes();
    const std::optional<Bitmap> picture = Bitmap::fromPng(stuffed, 64);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (PixelSize{4, 4}));
    EXPECT_LT(peakKilobytes() - before, 64 * 1024) << "kilobytes more at the peak";
}

} // namespace
} // namespace vialmix
