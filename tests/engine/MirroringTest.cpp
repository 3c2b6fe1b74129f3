/*
 * Builds a panel with an icon, an arrow, a label, a row and a partly filled bar, and checks that
 * switching the text language between right-to-left and left-to-right mirrors their places and
 * puts them back. The places are noted after a first frame. Each language switch is then followed
 * by another frame before the new places are compared with the noted ones.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LineLayout.h"
#include "engine/widgets/Mirroring.h"
#include "engine/widgets/Text.h"
#include "support/TestPlatform.h"

namespace vialmix {
namespace {

class MirroringTest : public testing::Test {
protected:
    // The language is set through a free function and not on the engine, and the loop below ends
    // on "ar", so it is put back here. This body runs before the engine and platform are
    // destroyed.
    ~MirroringTest() override { setTextLanguage("en"); }

    TestPlatform platform;
    Engine engine;
};

TEST_F(MirroringTest, PlacesRowsLabelsBarsAndArrowsAsInAMirrorWhileTheLabelsReadFromTheRight) {
    Node& panel = engine.scene().add("Panel").setSize({800, 400}).setPosition({100, 0});
    Node& icon = panel.add("Icon").setAnchor(Anchor::Left).setPosition({72, 0}).setSize({60, 60});
    icon.attach<Mirroring>();
    Node& arrow = panel.add("Arrow").setPosition({300, 0}).setSize({40, 40});
    arrow.attach<Mirroring>().setPoints(true);
    Node& words = panel.add("Words").setPosition({-100, 100}).setSize({400, 80});
    Text& label = words.attach<Text>("Sound");
    label.setAlign(HAlign::Left);
    words.attach<Mirroring>();
    Node& row = panel.add("Row").setPosition({0, -120}).setSize({600, 100});
    row.attach<RowLayout>(0.0f);
    Node& first = row.add("First").setSize({100, 100});
    row.add("Second").setSize({100, 100});
    Node& track = panel.add("Bar").setPosition({0, -180}).setSize({500, 40});
    Image& bar = track.attach<Image>().setFillAmount(0.1f);
    track.attach<Mirroring>();
    engine.frame(0);

    const Rect iconBefore = icon.worldBounds();
    const float arrowBefore = arrow.worldPosition().x;
    const float wordsStart = label.node().toWorld(label.shownBounds().min).x;
    const float firstBefore = first.worldPosition().x;
    // Mirrored about the middle of the panel, which lies at x = 100.
    const auto mirrored = [](float x) { return 200 - x; };

    // The second "ar" shows that the mirroring can be applied again after it was undone, with the
    // same result as the first time.
    for (const char* language : {"ar", "en", "ar"}) {
        SCOPED_TRACE(language);
        setTextLanguage(language);
        engine.frame(0);
        if (readsRightToLeft()) {
            EXPECT_NEAR(icon.worldBounds().max.x, mirrored(iconBefore.min.x), 0.01);
            // The arrow sits 300 right of the panel's middle, at x = 400, so its mirrored place is
            // 200 - 400 = -200.
            EXPECT_NEAR(arrow.worldPosition().x, mirrored(arrowBefore), 0.01);
            EXPECT_EQ(arrow.scale().x, -1) << "an arrow turns round";
            EXPECT_NEAR(first.worldPosition().x, mirrored(firstBefore), 0.01);
            const float wordsEnd = label.node().toWorld(label.shownBounds().max).x;
            EXPECT_NEAR(wordsEnd, mirrored(wordsStart), 0.5) << "the words keep to their side";
            // Mesh vertices are relative to the bar's own middle. The bar spans -250 to 250 and a
            // tenth of it is 50, so the fill ends at -200 when it starts on the left and begins at
            // 200 when it starts on the right.
            EXPECT_NEAR(boundsOf(bar.mesh().vertices).min.x, 200, 0.01) << "filled from the right";
        } else {
            EXPECT_EQ(icon.worldBounds().min, iconBefore.min);
            EXPECT_EQ(arrow.scale().x, 1);
            EXPECT_NEAR(first.worldPosition().x, firstBefore, 0.01);
            EXPECT_NEAR(boundsOf(bar.mesh().vertices).max.x, -200, 0.01);
        }
    }
}

} // namespace
} // namespace vialmix
