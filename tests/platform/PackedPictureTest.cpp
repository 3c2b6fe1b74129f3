/*
 * Packs a small generated picture and unpacks it again at each level, comparing pixels with
 * repeated halving, and then checks that no shortened file is accepted.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/PackedPicture.h"

namespace vialmix {
namespace {

/// Of an odd size, so that halving has to round.
Bitmap pattern() {
    Bitmap bitmap({13, 7});
    for (int y = 0; y < bitmap.size().height; ++y) {
        for (int x = 0; x < bitmap.size().width; ++x) {
            // The largest values are 12 * 19 = 228 and 6 * 31 = 186, so no colour wraps around in
            // its byte.
            bitmap.row(y)[x] = {std::uint8_t(x * 19), std::uint8_t(y * 31), 7, 255};
        }
    }
    return bitmap;
}

TEST(PackedPicture, EachLevelIsThePictureHalvedThatOften) {
    Bitmap expected = pattern();
    const std::string packed = packPicture(expected);
    for (int level = 0; level < kPictureLevels; ++level, expected = expected.halved()) {
        const Bitmap unpacked = unpackPicture(packed, level).value();
        // Must stop on failure: the comparison below reads the whole picture in one go from row 0,
        // which needs equal sizes and rows without gaps.
        ASSERT_EQ(unpacked.size(), expected.size());
        const int pixels = expected.size().width * expected.size().height;
        EXPECT_TRUE(std::equal(expected.row(0), expected.row(0) + pixels, unpacked.row(0)));
    }
}

TEST(PackedPicture, AFileThatIsCutAnywhereIsRefused) {
    const std::string packed = packPicture(pattern());
    for (std::size_t length = 0; length < packed.size(); ++length) {
        // Asks for the smallest level, so a cut must be noticed even when it may lie outside the
        // level that is wanted.
        EXPECT_FALSE(unpackPicture(packed.substr(0, length), kPictureLevels - 1)) << length;
    }
}

} // namespace
} // namespace vialmix
