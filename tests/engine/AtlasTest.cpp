#include <gtest/gtest.h>

#include "engine/render/Atlas.h"
#include "platform/Bitmap.h"
#include "platform/Window.h"

namespace vialmix {
namespace {

class AtlasTest : public testing::Test {
protected:
    Window window{{.size = {64, 64}, .offscreen = true}};
    Atlas atlas;
};

TEST_F(AtlasTest, ShrinkingDeletesWhatWasDrawnLongestAgoAndSparesWhatIsInUse) {
    const Bitmap large({700, 700});
    const std::size_t each = sizeof(Pixel) * 700 * 700;
    const unsigned oldest = atlas.addAlone(large).texture;
    const unsigned older = atlas.addAlone(large).texture;
    const unsigned recent = atlas.addAlone(large).texture;
    atlas.touch(oldest, 1);
    atlas.touch(older, 5);
    atlas.touch(recent, 10);
    EXPECT_EQ(atlas.bytesDrawnSince(5), 2 * each);

    // Drawn since frame 8, the recent one stays even though it is more than is wanted.
    EXPECT_EQ(atlas.shrinkTo(0, 8), (std::vector{oldest, older}));
    EXPECT_EQ(atlas.bytes(), each);
    EXPECT_TRUE(atlas.shrinkTo(0, 8).empty());

    // A deleted page takes its regions along, and the next bitmap starts a page of its own.
    const Region first = atlas.addShared(Bitmap({10, 10}));
    EXPECT_EQ(atlas.addShared(Bitmap({10, 10})).texture, first.texture);
    atlas.touch(first.texture, 2);
    EXPECT_EQ(atlas.shrinkTo(each, 8), std::vector{first.texture});
    EXPECT_EQ(atlas.bytes(), each);
    EXPECT_NE(atlas.addShared(Bitmap({10, 10})).texture, 0u);
    EXPECT_GT(atlas.bytes(), each);
}

} // namespace
} // namespace vialmix
