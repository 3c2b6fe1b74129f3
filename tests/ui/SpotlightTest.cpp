/*
 * Runs a guided tour over two buttons, frame by frame, and checks the hole that it leaves around
 * its current target. The hole's size is read from the material's values and its place from the
 * guide's centre, while one shared click counter tells which taps get through to the buttons.
 * Tests that need the tour under way first run frames until its text appears.
 */
#include <gtest/gtest.h>

#include "engine/input/Pointer.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Log.h"
#include "support/TestPlatform.h"
#include "support/TestScreen.h"
#include "ui/spotlight/Spotlight.h"

namespace vialmix {
namespace {

class SpotlightTest : public testing::Test {
protected:
    static constexpr Vec2 kFirst{-200, 300};
    static constexpr Vec2 kSecond{200, -300};

    Node& addButton(Vec2 position) {
        Node& node = engine.scene().add("Button").setPosition(position).setSize({200, 100});
        node.attach<Button>().clicked.connect(&node, [this] { ++clicks; });
        return node;
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine.frame(1 / 60.0);
        }
    }

    // Stops at the first frame that shows the text and gives up after 20, so a tour that does not
    // begin cannot hang the test.
    void runUntilBegun() {
        for (int frame = 0; frame < 20 && !guide.text->node().shown(); ++frame) {
            runFrames(1);
        }
    }

    static void tap(Vec2 point) {
        Pointer pointer;
        pointer.press(point);
        pointer.release(point);
    }

    // The order of these members matters: the engine needs the platform, the buttons need the
    // engine, and the guide takes the addresses of both buttons.
    TestPlatform platform;
    Engine engine;
    int clicks = 0;
    Node& first = addButton(kFirst);
    Node& second = addButton(kSecond);
    // The text holds a backslash and an n as two characters; the guide has to turn them into a
    // real line break.
    GuideManager& guide = buildSpotlight(engine.scene(), {{&first, "one\\ntwo"}, {&second, "end"}});
};

TEST_F(SpotlightTest, TheHoleOpensAndGlidesFromTargetToTarget) {
    runUntilBegun();
    EXPECT_EQ(guide.text->text(), "one\ntwo");
    EXPECT_FLOAT_EQ(guide.m_rectMat->getFloat("_SliderX"), 22);
    EXPECT_FLOAT_EQ(guide.m_rectMat->getFloat("_SliderY"), 10.8f);
    runFrames(30);
    // Allows 102 to 110, a little more than 100, which is half the button's width.
    EXPECT_NEAR(guide.m_rectMat->getFloat("_SliderX"), 106, 4);
    EXPECT_EQ(guide.Center(), kFirst);

    guide.MoveNext();
    runFrames(3);
    // From -200 to 200 is a way of 400; after 3 frames the centre has covered 80 of it, a fifth.
    EXPECT_NEAR(guide.Center().x, -120, 0.01);
    guide.InvokeMoveNext();
    runFrames(7);
    EXPECT_FALSE(guide.node().shown());
}

TEST_F(SpotlightTest, OnlyTheTargetCanBeTappedOnceTheTourHasBegun) {
    // Before the tour begins the second button still takes taps, which is why the counter is at 1
    // and not at 0 afterwards.
    tap(kSecond);
    EXPECT_EQ(clicks, 1);
    runUntilBegun();
    tap(kSecond);
    EXPECT_EQ(clicks, 1);
    tap(kFirst);
    EXPECT_EQ(clicks, 2);
    // 400 frames are about 6.7 s, longer than the five seconds of the next test, so a tap on the
    // target does not move the tour on here.
    runFrames(400);
    EXPECT_EQ(guide.text->text(), "one\ntwo");
}

TEST_F(SpotlightTest, WithTheFilterOnATapOnTheTargetMovesOnAfterFiveSeconds) {
    guide.IsRaycastFilter = true;
    runUntilBegun();
    tap(kSecond);
    tap(kFirst);
    // 295 frames are 4.92 s and the next 10 bring it to 5.08 s, so the step has to change close to
    // the five-second mark.
    runFrames(295);
    EXPECT_EQ(guide.text->text(), "one\ntwo");
    runFrames(10);
    EXPECT_EQ(guide.text->text(), "end");
    EXPECT_TRUE(guide.node().shown());
    EXPECT_EQ(clicks, 0);
}

TEST_F(SpotlightTest, TheCircleGoesThroughTheCornersAndNoTargetUncoversAll) {
    const Canvas& canvas = *guide.node().getInParents<Canvas>();
    guide.Guide(canvas, &second, GuideType::Cycle, TranslateType::Slowly, 9);
    EXPECT_EQ(guide.node().get<Image>()->material(), guide.m_cycleMat);
    // The radius is half the diagonal of a 200 by 100 button: the root of 100² + 50² is 111.8.
    EXPECT_NEAR(guide.m_cycleMat->getFloat("_Slider"), 111.8, 0.01);
    EXPECT_EQ(guide.Center(), kSecond);

    engine.scene().add("Paper").stretch().attach<Image>();
    TestScreen screen({270, 480});
    screen.shoot();
    // A point 100 above the centre is outside the button but inside the circle, so the white paper
    // shows. The next one, 90 off both ways, is 127 away and lies in the dark.
    EXPECT_THAT(screen.at(kSecond + Vec2(0, 100)), LooksLike(kWhite));
    EXPECT_LT(screen.at(kSecond + Vec2(90, 90)).r, 100);

    guide.Guide(canvas, nullptr, GuideType::Rect, TranslateType::Direct, 0);
    EXPECT_FLOAT_EQ(guide.m_rectMat->getFloat("_SliderX"), 2200);
    EXPECT_FLOAT_EQ(guide.m_rectMat->getFloat("_SliderY"), 2160);
}

TEST_F(SpotlightTest, AGuideWithoutMaskOrMaterialsNeverStarts) {
    Node& bare = engine.scene().add("Bare");
    bare.attach<GuideManager>();
    Node& masked = engine.scene().add("Masked");
    masked.attach<Image>();
    masked.attach<GuideManager>();
    runFrames(30);
    // One fault comes from the node without an image and one from the node whose guide has no
    // materials.
    EXPECT_EQ(faultCount(), 2);
    EXPECT_TRUE(bare.shown() && masked.shown()) << "a tour without steps would have hidden itself";
}

} // namespace
} // namespace vialmix
