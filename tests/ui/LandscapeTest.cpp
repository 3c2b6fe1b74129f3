#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/widgets/Bleed.h"
#include "engine/widgets/Image.h"
#include "support/Player.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {
namespace {

using Window = std::tuple<const char*, PixelSize>;

/// The window, in world units.
Rect windowBounds() {
    const Vec2 half(engine().windowWidth() / 2, engine().canvasSize().y / 2);
    return {-half, half};
}

/// Where a node's rectangle lies in the world when its turn is left out: soft light is round, and
/// while it turns the corners of its square reach further than anything that it shows.
Rect uprightBounds(const Node& node) {
    const Transform& toWorld = node.worldTransform();
    const Rect rect = node.rect();
    const Vec2 half =
        rect.size() / 2.0f * Vec2(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
    const Vec2 centre = toWorld.apply(rect.centre());
    return {centre - half, centre + half};
}

/// The shown pictures of `screen` that reach past the canvas's sides and would be cut off there.
/// A panel that covers the canvas may reach a few units past, to leave no seam at its edges.
std::vector<std::string> cutAtTheCanvasSides(Node& screen) {
    constexpr float kSeamCover = 10;
    std::vector<std::string> cut;
    screen.visit([&cut](Node& node) {
        const Graphic* graphic = node.get<Graphic>();
        if (!graphic || !node.shown() || graphic->alpha() <= 0) {
            return;
        }
        const Rect bounds = uprightBounds(node);
        const float side = kCanvasSize.x / 2 + kSeamCover;
        if ((bounds.min.x < -side || bounds.max.x > side) && !Bleed::reaches(node)) {
            cut.push_back(node.parent()->name() + "/" + node.name());
        }
    });
    return cut;
}

class Landscape : public testing::TestWithParam<Window> {
protected:
    Player player{PlatformOptions{.overrides = {std::get<0>(GetParam())}}, std::get<1>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(, Landscape,
                         testing::Combine(testing::Values("version=2.0", kBallVersion),
                                          testing::Values(PixelSize{1280, 720},
                                                          PixelSize{1920, 1080})));

TEST_P(Landscape, TheBackgroundShowsItsLandAcrossTheWholeWindow) {
    player.bootAt(6);
    const Rect window = windowBounds();
    Node* background = engine().scene().find("Background");
    ASSERT_NE(background, nullptr);
    constexpr float kRounding = 1;
    float left = window.max.x;
    float right = window.min.x;
    for (Image* picture : background->getAllInChildren<Image>()) {
        if (!picture->node().shown()) {
            continue;
        }
        const Rect bounds = picture->node().worldBounds();
        left = std::min(left, bounds.min.x);
        right = std::max(right, bounds.max.x);
        // A 9:16 window shows the picture's rows down to a tenth of its height from the bottom,
        // where the land is.
        EXPECT_GE(bounds.min.y, window.min.y - bounds.height() / 10 - kRounding)
            << picture->node().name();
    }
    EXPECT_LE(left, window.min.x + kRounding);
    EXPECT_GE(right, window.max.x - kRounding);
}

TEST_P(Landscape, NoScreenIsCutOffAtTheCanvasSides) {
    player.bootAt(6);
    // Each over the last: only the pictures of the one that opened are measured.
    for (const std::string& name : ScreenDirectory::names()) {
        SCOPED_TRACE(name);
        player.driver().open(name);
        player.wait(1);
        Node* screen = engine().scene().find(name);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(cutAtTheCanvasSides(*screen), std::vector<std::string>{});
    }
}

} // namespace
} // namespace vialmix
