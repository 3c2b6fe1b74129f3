/*
 * Checks the effects that rewrite a graphic's mesh: colours, vertex positions and the second set
 * of texture coordinates, and the underline that follows a label's width. Some tests attach an
 * effect beside a Text or Image and read the finished mesh; others pass a handmade mesh straight
 * to ModifyMesh. In a quad, corners run from the top left through top right and bottom right to
 * bottom left.
 */
#include <gtest/gtest.h>

#include "core/localisation/LocalizationManager.h"
#include "core/services/Services.h"
#include "core/state/StateServices.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/TestPlatform.h"
#include "ui/effects/Curved.h"
#include "ui/effects/Detail.h"
#include "ui/effects/UIColorGradient.h"
#include "ui/effects/UnderLine.h"

namespace vialmix {
namespace {

class MeshEffectTest : public testing::Test {
protected:
    TestPlatform platform;
    Engine engine;
    // Declared after the engine because it refers into the engine's scene; members are initialised
    // in this order.
    Node& node = engine.scene().add("Graphic").setSize({400, 200});
};

TEST_F(MeshEffectTest, TheGradientSpansEachGlyphWhileItIsEnabled) {
    Text& text = node.attach<Text>("T.g").setColor(kBlack);
    auto& gradient = node.attach<UIColorGradient>();
    // The three glyphs differ in height and position, so a gradient stretched over the whole text
    // would not give each of them both end colours.
    for (std::size_t glyph = 0; glyph < 3; ++glyph) {
        EXPECT_EQ(text.mesh().quad(glyph)[0].color, Color::hex(0xFFEB04));
        EXPECT_EQ(text.mesh().quad(glyph)[2].color, Color::hex(0xFF0000));
    }
    gradient.setEnabled(false);
    // Switching the effect off must bring back the plain colour, so the mesh has to be rebuilt and
    // not merely left as it was.
    EXPECT_EQ(text.mesh().vertices[0].color, kBlack);
    gradient.setEnabled(true);
    EXPECT_EQ(text.mesh().vertices[0].color, gradient.topColor);
}

TEST_F(MeshEffectTest, TheGradientSpansAWholePictureInWholeSteps) {
    Image& image = node.attach<Image>(Sprite("ui/panel")).setSliced(50);
    node.attach<UIColorGradient>();
    // The top of the lowest slice is 50 of 200 units up, a quarter of the way. Green is 235 / 4 =
    // 58.75, cut down to 58 or 0x3A, where rounding would give 0x3B.
    EXPECT_EQ(image.mesh().quad(0)[0].color, Color::hex(0xFF3A01));
}

TEST_F(MeshEffectTest, CurvedLiftsByTheDistanceFromTheLeftEdge) {
    Image& image = node.setPivot({0.25f, 0}).attach<Image>();
    auto& curved = node.attach<Curved>();
    curved.curveMultiplier = 3;
    // With the pivot at a quarter, the corners lie at x = -100 and 300. The left one must stay at
    // 0 and the right one rise by 30, which shows that the distance runs from the edge and not
    // from the pivot.
    EXPECT_EQ(image.mesh().quad(0)[3].position, Vec2(-100, 0));
    EXPECT_EQ(image.mesh().quad(0)[2].position, Vec2(300, 30));
}

TEST_F(MeshEffectTest, DetailScalesEachLineByItself) {
    Mesh mesh;
    // The first two quads form a line from y = 60 to 140, so y = 100 maps to 0.5 and y = 120 to
    // 0.75. The third is a line of its own. Across, each quad runs from 0 to 1 by itself.
    mesh.add(makeQuad({{0, 100}, {10, 140}}, kWhite));
    mesh.add(makeQuad({{10, 60}, {20, 120}}, kWhite));
    mesh.add(makeQuad({{0, 0}, {10, 20}}, kWhite));
    // A loose vertex that belongs to no quad: it must neither stretch a line nor receive
    // coordinates.
    mesh.vertices.push_back({.position = {50, 900}});
    Detail().ModifyMesh(mesh);
    EXPECT_EQ(mesh.quad(0)[1].uv1, Vec2(1, 1));
    EXPECT_EQ(mesh.quad(0)[3].uv1, Vec2(0, 0.5f));
    EXPECT_EQ(mesh.quad(1)[0].uv1, Vec2(0, 0.75f));
    EXPECT_EQ(mesh.quad(1)[2].uv1, Vec2(1, 0));
    EXPECT_EQ(mesh.quad(2)[0].uv1, Vec2(0, 1));
    EXPECT_EQ(mesh.vertices.back().uv1, Vec2(0, 0));
}

TEST_F(MeshEffectTest, ShapesWithoutExtentAreLeftAlone) {
    Mesh mesh;
    // A quad without height, on a node without width: dividing by either extent would put
    // infinities or NaN into the mesh.
    mesh.add(makeQuad({{0, 5}, {10, 5}}, kBlack));
    node.setSize({0, 200}).attach<Curved>().ModifyMesh(mesh);
    node.attach<UIColorGradient>().ModifyMesh(mesh);
    node.attach<Detail>().ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices[1].position, Vec2(10, 5));
    EXPECT_EQ(mesh.vertices[1].color, kBlack);
    EXPECT_EQ(mesh.vertices[1].uv1, Vec2(0, 0));
}

TEST_F(MeshEffectTest, TheUnderlineFollowsALabelThatChangesAfterIt) {
    engine.scene().spawn("Services", [](Node& services) {
        addSceneServices(services);
        addWaterState(services);
        addWaterServices(services);
    });
    Text& text = node.add("Text").attach<Text>("Privacy");
    Node& line = node.add("Line").setSize({0, 4});
    text.node().attach<UnderLine>(text, line);
    const float before = line.size().x;
    // The line has its width as soon as the effect is attached, before any frame has run.
    EXPECT_EQ(before, text.preferredWidth());
    engine.frame(0);

    // Registered after the underline was attached, so the text changes last. The next frame must
    // still pick up the new width.
    LocalizationManager::Instance()->AddListener({&text, [&] { text.setText("Privacy policy"); }});
    LocalizationManager::Instance()->ChangeLang(LanguageEnum::English);
    engine.frame(0);
    EXPECT_GT(line.size().x, before);
    EXPECT_EQ(line.size(), Vec2(text.preferredWidth(), 4));
    EXPECT_EQ(text.node().size(), Vec2(text.preferredWidth(), 80));
    // The parent takes the label's size as well, in place of the 400 by 200 that the fixture gave
    // it.
    EXPECT_EQ(node.size(), text.node().size());
}

} // namespace
} // namespace vialmix
