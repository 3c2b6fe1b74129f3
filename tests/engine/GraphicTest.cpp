/*
 * Builds small trees of images and checks their drawing order, which of them a tap hits, when a
 * redraw is requested and how the meshes are cut. One DrawOrder is asked again after each change
 * to the scene, so its answers must follow the current state.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectClip.h"
#include "support/TestPlatform.h"

namespace vialmix {
namespace {

class GraphicTest : public testing::Test {
protected:
    Image& addImage(Node& parent, std::string name) {
        Image& image = parent.add(std::move(name)).setSize({200, 200}).attach<Image>();
        image.raycastTarget = true;
        return image;
    }

    std::string drawnNames() {
        std::string names;
        for (const DrawItem& item : order.items(engine)) {
            names += item.graphic->node().name();
        }
        return names;
    }

    TestPlatform platform;
    Engine engine;
    DrawOrder order;
};

// The layer outweighs the sort order: c at 900 in Forms is still drawn below a in Views. Inside a,
// the order of -1 puts b beneath its own parent. Images without a canvas come first, in tree
// order.
TEST_F(GraphicTest, DrawsByLayerThenSortOrderThenTree) {
    Node& a = addImage(engine.scene(), "a").node();
    a.attach<Canvas>(Layer::Views);
    addImage(a, "b").node().attach<Canvas>(-1);
    Canvas& form = addImage(engine.scene(), "c").node().attach<Canvas>(Layer::Forms, 900);
    Image& d = addImage(engine.scene(), "d");
    Node& e = addImage(engine.scene(), "e").node();
    EXPECT_EQ(drawnNames(), "decba");

    d.node().moveToFront();
    form.setLayer(Layer::Ad);
    EXPECT_EQ(drawnNames(), "edbac");
    d.setEnabled(false);
    EXPECT_EQ(drawnNames(), "ebac");
    a.setActive(false);
    e.destroy();
    engine.frame(0);
    EXPECT_EQ(drawnNames(), "c");
}

TEST_F(GraphicTest, ClipsGroupsAndFiltersLetTapsThrough) {
    Image& below = addImage(engine.scene(), "below");
    Node& clip = engine.scene().add("clip").setSize({100, 200});
    clip.attach<RectClip>();
    auto& group = clip.attach<CanvasGroup>();
    Image& above = addImage(clip, "above");
    above.tapFilter = [](Vec2 point) { return point.y >= 0; };

    EXPECT_EQ(order.hit(engine, {0, 10})->graphic, &above);
    EXPECT_EQ(order.hit(engine, {0, -10})->graphic, &below);
    // The image reaches to 100 but the clip ends at 50, so a tap at 70 falls through to the one
    // below.
    EXPECT_EQ(order.hit(engine, {70, 10})->graphic, &below);
    EXPECT_EQ(order.hit(engine, {300, 0}), nullptr);
    // A group that is not interactable still catches the tap and only marks the hit; it takes
    // setBlocksRaycasts(false) to let the tap through.
    group.setInteractable(false);
    EXPECT_FALSE(order.hit(engine, {0, 10})->interactable);
    group.setBlocksRaycasts(false);
    EXPECT_EQ(order.hit(engine, {0, 10})->graphic, &below);
}

TEST_F(GraphicTest, OnlyAVisibleChangeAsksForARedraw) {
    Image& image = addImage(engine.scene(), "image").setFillAmount(0.5f);
    engine.takeRedrawRequest();
    image.setColor(kWhite).setFillAmount(0.5f).setSprite({});
    EXPECT_FALSE(engine.takeRedrawRequest());
    image.setAlpha(0.5f);
    EXPECT_TRUE(engine.takeRedrawRequest());

    image.node().setActive(false);
    engine.takeRedrawRequest();
    // A hidden image asks for no redraw, yet its mesh follows: a quarter of 200 ends at -50.
    image.setFillAmount(0.25f);
    EXPECT_FALSE(engine.takeRedrawRequest());
    EXPECT_EQ(boundsOf(image.mesh().vertices), (Rect{{-100, -100}, {-50, 100}}));
}

TEST_F(GraphicTest, SlicesKeepTheirCornersUntilTheyNoLongerFit) {
    Image& image = addImage(engine.scene(), "image").setSprite(Sprite("ui/panel")).setSliced(40);
    EXPECT_EQ(image.mesh().quadCount(), 9u);
    EXPECT_EQ(boundsOf(image.mesh().quad(0)).size(), Vec2(40, 40));

    // Two corners of 40 do not fit into a height of 40, so they shrink to 20 and the middle row
    // disappears, leaving 3 * 2 quads.
    image.node().setSize({200, 40});
    EXPECT_EQ(image.mesh().quadCount(), 6u);
    EXPECT_EQ(boundsOf(image.mesh().quad(0)).size(), Vec2(20, 20));

    // The fill leaves 10 of the 200 units, half of the left corners' width. One column of two
    // quads remains, and its texture is cut at half of 40 pixels too.
    image.setFillAmount(0.05f);
    EXPECT_EQ(image.mesh().quadCount(), 2u);
    EXPECT_FLOAT_EQ(image.mesh().quad(0)[1].uv.x * image.sprite().size().x, 20);
}

} // namespace
} // namespace vialmix
