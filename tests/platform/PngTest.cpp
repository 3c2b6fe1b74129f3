/*
 * Builds PNG files in memory and checks which of them Bitmap::fromPng reads, at what size and at
 * what cost in memory. Well-formed pictures come from Bitmap's own writer or from libpng's; the
 * odd ones are put together by hand from chunks, each framed by chunk() with zlib's checksum so
 * that it is valid as a chunk. What makes a file unusual is then only the content a test chose.
 * The tests share no state but the process's peak memory.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <zlib.h>

#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace vialmix {
namespace {

// Highest byte first, as PNG stores its integers: 220 becomes 00 00 00 DC.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string chunk(const std::string& name, const std::string& data) {
    const std::string named = name + data;
    const auto* bytes = reinterpret_cast<const Bytef*>(named.data());
    // The length counts the data alone, while the checksum covers the name as well.
    return bigEndian(data.size()) + named + bigEndian(crc32(0, bytes, named.size()));
}

std::string compressed(const std::string& text) {
    uLongf length = compressBound(text.size());
    std::string packed(length, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
              reinterpret_cast<const Bytef*>(text.data()), text.size(), Z_BEST_COMPRESSION);
    // compress2 has replaced the upper bound in `length` with the bytes it really wrote, so the
    // unused tail is cut off.
    packed.resize(length);
    return packed;
}

/// A text that inflates to `size` bytes.
std::string compressedText(std::size_t size) {
    return compressed(std::string(size, 'a'));
}

/// An RGBA picture of 8 bits a channel, whose compressed rows go on with `extra` zeros.
std::string pictureWithExtraBytes(int side, std::size_t extra) {
    // The explicit lengths here and below keep the zero bytes, at which a plain literal would end.
    std::string header = bigEndian(side) + bigEndian(side) + std::string("\x08\x06\0\0\0", 5);
    std::string rows;
    for (int y = 0; y < side; ++y) {
        // Each row starts with its filter type, 0 for none. A side of 220 gives rows of 1 + 880
        // bytes, 193,820 in all.
        rows += '\0';
        for (int x = 0; x < 4 * side; ++x) {
            rows += static_cast<char>(x * y);
        }
    }
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", compressed(rows + std::string(extra, '\0'))) + chunk("IEND", "");
}

/// What libpng's writer makes of a picture of that layout.
std::string encoded(int width, int height, int colours, int depth, int interlace) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string file;
    const auto append = [](png_structp to, png_bytep data, png_size_t size) {
        static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<char*>(data), size);
    };
    png_set_write_fn(png, &file, append, nullptr);
    png_set_IHDR(png, info, width, height, depth, colours, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // One entry for each value a pixel can take, 16 at depth 4, so whatever bits the rows hold
    // name an existing colour.
    std::vector<png_color> palette(std::size_t{1} << std::min(depth, 8));
    if (colours == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    png_write_info(png, info);
    std::vector<png_byte> row(png_get_rowbytes(png, info));
    for (std::size_t index = 0; index < row.size(); ++index) {
        row[index] = static_cast<png_byte>(index * 37);
    }
    // Seven passes for Adam7, otherwise one. Each pass is handed every full row, and libpng picks
    // out the pixels that belong to it.
    for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
        for (int y = 0; y < height; ++y) {
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // A high-water mark that never falls, in kilobytes on Linux; only the growth between two
    // readings tells anything.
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

    // Read once the input is built, so that making the texts is not counted. Keeping all forty
    // would add 280 MiB, far over the 64 MiB allowed below.
    const long before = peakKilobytes();
    const std::optional<Bitmap> picture = Bitmap::fromPng(stuffed, 64);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (PixelSize{4, 4}));
    EXPECT_LT(peakKilobytes() - before, 64 * 1024) << "kilobytes more at the peak";
}

TEST(Png, RowsThatRunOnFarPastThePictureAreRefused) {
    // The same picture without the extra bytes is read, so the refusal below is due to them alone.
    EXPECT_TRUE(Bitmap::fromPng(pictureWithExtraBytes(220, 0), 256));
    std::string whyNot;
    EXPECT_FALSE(Bitmap::fromPng(pictureWithExtraBytes(220, 4 << 20), 256, &whyNot));
    EXPECT_FALSE(whyNot.empty());
}

TEST(Png, EveryLayoutOfRowsIsRead) {
    struct Layout {
        int width, height, colours, depth;
    };
    // Widths such as 5 pixels at 1 bit end inside a byte, and the small sizes leave some Adam7
    // passes without pixels: 1x1 fills only the first of seven.
    for (const Layout& layout :
         {Layout{37, 23, PNG_COLOR_TYPE_RGB_ALPHA, 8}, Layout{37, 23, PNG_COLOR_TYPE_RGB, 16},
          Layout{5, 3, PNG_COLOR_TYPE_GRAY, 1}, Layout{1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8},
          Layout{3, 70, PNG_COLOR_TYPE_PALETTE, 4}, Layout{70, 3, PNG_COLOR_TYPE_PALETTE, 2}}) {
        for (const int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
            SCOPED_TRACE(testing::Message()
                         << layout.width << "x" << layout.height << " type " << layout.colours
                         << " depth " << layout.depth << " interlace " << interlace);
            const std::string png =
                encoded(layout.width, layout.height, layout.colours, layout.depth, interlace);
            std::string whyNot;
            const std::optional<Bitmap> picture = Bitmap::fromPng(png, 256, &whyNot);
            ASSERT_TRUE(picture) << whyNot;
            EXPECT_EQ(picture->size(), (PixelSize{layout.width, layout.height}));
        }
    }
}

} // namespace
} // namespace vialmix
