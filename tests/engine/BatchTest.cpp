#include <gtest/gtest.h>

#include "engine/render/Batch.h"
#include "platform/Window.h"

namespace vialmix {
namespace {

constexpr PixelSize kSize{64, 64};

/// `polygons` squares on one spot; with `textures` of more than one, each opens a call of its own.
void drawFrame(Batch& batch, int polygons, unsigned textures) {
    const std::array corners{BatchVertex{.position = {0, 0}}, BatchVertex{.position = {8, 0}},
                             BatchVertex{.position = {8, 8}}, BatchVertex{.position = {0, 8}}};
    batch.begin(kSize);
    for (int polygon = 0; polygon < polygons; ++polygon) {
        batch.select({.texture = 1 + static_cast<unsigned>(polygon) % textures}, {}, nullptr);
        batch.add(corners);
    }
    batch.submit();
}

TEST(Batch, GivesBackWhatOneHeavyFrameTookOnceTheFramesAfterItNeedLess) {
    const Window window({.size = kSize, .offscreen = true});
    for (const unsigned textures : {1U, 2U}) {
        SCOPED_TRACE(textures == 1 ? "one long call" : "many calls");
        Batch batch;
        drawFrame(batch, 3000, textures);
        const std::size_t heavy = batch.bytesHeld();
        // Two seconds of light frames.
        for (int frame = 0; frame < 240; ++frame) {
            drawFrame(batch, 4, textures);
        }
        EXPECT_LT(batch.bytesHeld(), heavy / 20);
        EXPECT_EQ(batch.drawCalls(), textures == 1 ? 1 : 4);
    }
}

} // namespace
} // namespace vialmix
