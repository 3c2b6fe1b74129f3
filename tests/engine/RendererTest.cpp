/*
 * Draws small scenes to a test screen and checks pixels, draw calls, reported faults and the
 * number of frames until everything is sharp. A test usually fills the scene of the fixture's
 * engine and then makes a TestScreen of the size it needs. Drawing goes through run(), or through
 * shoot() where the frame's pixels are wanted. Pictures and glyphs are loaded, kept and dropped
 * from frame to frame, so the number and order of these calls are part of what is tested.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/render/Material.h"
#include "engine/widgets/Bleed.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Text.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "support/DamagedPng.h"
#include "support/TestPlatform.h"
#include "support/TestScreen.h"
#include "ui/effects/NoEffectPostProcess.h"

namespace vialmix {
namespace {

constexpr Color kRed{1, 0, 0, 1};

/// Frames drawn until all is sharp, and at most ten.
int framesUntilSharp(TestScreen& screen) {
    int frames = 0;
    // One frame is drawn even if the screen is sharp already. A result of ten can also mean that
    // it never became sharp, so tests that ask only for a least number check isSharp() as well.
    for (; frames < 10 && (frames == 0 || !screen.isSharp()); ++frames) {
        screen.run(1);
    }
    return frames;
}

class RendererTest : public testing::Test {
protected:
    // The backdrop comes first in the scene, so later nodes are drawn over it. It also counts in
    // the draw calls that the tests expect.
    RendererTest() { engine.scene().add("Backdrop").stretch().attach<Image>().setColor(kBlack); }

    // Without a sprite the image is a plain white rectangle, and setColor gives it another colour.
    Image& addImage(Node& parent, Vec2 position, Vec2 size) {
        return parent.add("Image").setPosition(position).setSize(size).attach<Image>();
    }

    // Members are built in this order and destroyed in reverse, so the platform is there for the
    // whole life of the engine.
    TestPlatform platform;
    Engine engine;
};

TEST_F(RendererTest, AWideWindowShowsOnlyWhatBleedsBesideTheCanvasAndATallOneExtendsIt) {
    Node& scenery = engine.scene().add("Scenery").stretch();
    scenery.attach<Bleed>();
    scenery.attach<Image>().setColor(kRed);
    // This image is far wider than the window but has no Bleed, so it must stop at the edge of the
    // canvas and leave the scenery to show beside it.
    addImage(engine.scene(), {0, 0}, {9000, 9000});
    // The canvas of 1080x1920 is scaled to the height of 160, a twelfth, which makes it 90 pixels
    // wide. It takes columns 115 to 204, with 115 columns of scenery on either side.
    TestScreen wide({320, 160});
    const Bitmap& frame = wide.shoot();
    for (const int side : {0, 114, 205, 319}) {
        EXPECT_THAT(frame.at(side, 80), LooksLike(kRed)) << side;
    }
    EXPECT_THAT(frame.at(115, 80), LooksLike(kWhite));
    EXPECT_THAT(frame.at(204, 80), LooksLike(kWhite));
    EXPECT_EQ(Viewport({320, 160}).toWorld({115, 0}), Vec2(-540, 960));
    // A window of 540 for a width of 1080 has a scale of one half, so a height of 1200 pixels
    // shows 2400 units in place of 1920.
    EXPECT_EQ(Viewport({540, 1200}).canvasSize(), Vec2(1080, 2400));
}

TEST_F(RendererTest, MasksClipsFadesAndFillsCombine) {
    Node& clip = engine.scene().add("Clip").setSize({800, 400});
    clip.attach<RectClip>();
    clip.attach<CanvasGroup>().setAlpha(0.5f);
    Node& mask = clip.add("Mask").setSize({600, 600}).setRotation(30);
    mask.attach<Mask>(Sprite("ui/circle"));
    addImage(mask, {0, 0}, {2000, 2000}).setColor(kRed);
    addImage(engine.scene(), {0, 600}, {400, 400}).setFill(Fill::Radial).setFillAmount(0.3f);

    TestScreen screen({270, 480});
    screen.shoot();
    // The point lies inside the clip, which ends at y = 200, and inside the circle of radius 300.
    // Red at half alpha over black gives 0.5.
    EXPECT_THAT(screen.at({0, 180}), LooksLike(Color{0.5f, 0, 0}));
    EXPECT_THAT(screen.at({0, 220}), LooksLike(kBlack)) << "in the circle, outside the clip";
    EXPECT_THAT(screen.at({340, -100}), LooksLike(kBlack)) << "in both rectangles, not the circle";
    // The fill starts at the top and runs clockwise through 0.3 * 360 = 108 degrees. Seen from the
    // middle at (0, 600), this point and the next are at 45 and about 99 degrees and so are
    // filled. The third, at about 119, and the last, left of the top, are not.
    EXPECT_THAT(screen.at({180, 780}), LooksLike(kWhite));
    EXPECT_THAT(screen.at({180, 570}), LooksLike(kWhite));
    EXPECT_THAT(screen.at({180, 500}), LooksLike(kBlack));
    EXPECT_THAT(screen.at({-50, 700}), LooksLike(kBlack));
}

TEST_F(RendererTest, OnlySlantingEdgesAreSmoothed) {
    // Four canvas units make one pixel here, so the offset of 1 puts the square's edges a quarter
    // of a pixel off the grid. Smoothing of straight edges would show up as grey.
    Node& square = addImage(engine.scene(), {1, 1}, {500, 500}).node();
    TestScreen screen({270, 480});
    const auto greyPixels = [&screen] {
        const Bitmap& frame = screen.shoot();
        // The row after the last one serves as the end pointer, which relies on the rows lying one
        // after another in memory.
        return std::count_if(frame.row(0), frame.row(frame.size().height),
                             [](Pixel pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    EXPECT_EQ(greyPixels(), 0);
    square.setRotation(20);
    EXPECT_GT(greyPixels(), 300);
}

// Each step leaves the scene as it is for the next, and the frame is compared after each.
TEST_F(RendererTest, OpaquePicturesWithoutBlendingAndNoClearUnderACoverChangeNoPixel) {
    Image& backdrop = *engine.scene().find("Backdrop")->get<Image>();
    Image& picture = addImage(engine.scene(), {100, 300}, {500, 400});
    picture.setSprite(Sprite("backgrounds/bg_0"));
    Image& square = addImage(engine.scene(), {-200, -300}, {300, 300}).setColor(kRed);
    Node& masked = engine.scene().add("Mask").setSize({400, 400}).setRotation(30);
    masked.attach<Mask>(Sprite("ui/circle"));
    addImage(masked, {0, 0}, {900, 900}).setSprite(Sprite("backgrounds/bg_0"));
    // The lambdas hold references to the images above and run in the order listed, so moving a
    // step also changes the scene that the later ones are checked on.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a cover of plain colour", [] {}},
        {"a translucent cover", [&] { backdrop.setAlpha(0.5f); }},
        {"no cover", [&] { backdrop.node().setActive(false); }},
        {"slanting opaque edges", [&] { square.node().setRotation(20); }},
        {"a faded picture", [&] { picture.setAlpha(0.6f); }},
        {"a picture as the cover",
         [&] {
             picture.setAlpha(1).node().setSize({1200, 2000});
         }},
        {"a cover that leaves a strip",
         [&] {
             picture.node().setSize({1000, 2000});
         }},
    };
    TestScreen screen({270, 480});
    for (const auto& [what, step] : steps) {
        step();
        EXPECT_EQ(screen.pixelsUnlikeBlendingAll(), 0) << what;
    }
}

TEST_F(RendererTest, MaskedPicturesAndTextShareOneDrawCall) {
    for (int pipe = 0; pipe < 14; ++pipe) {
        Node& mask = engine.scene().add("Mask").setSize({112, 480});
        // Pipes stand 70 apart while the tubes are 136 wide, so neighbours overlap. The single
        // call therefore has to keep the drawing order inside itself, for four kinds of content
        // and fourteen different angles.
        mask.setPosition({pipe * 70 - 450, 0}).setRotation(static_cast<float>(pipe));
        mask.attach<Mask>(Sprite("pipes/img_mask_0"));
        addImage(mask, {0, 0}, {300, 100}).setSprite(Sprite("pipes/water"));
        addImage(engine.scene(), mask.position(), {136, 500}).setSprite(Sprite("pipes/img_tube_0"));
        mask.add("Number").attach<Text>(std::to_string(pipe));
    }
    TestScreen screen({540, 960});
    screen.shoot();
    EXPECT_EQ(screen.drawCalls(), 2) << "one, and the opaque backdrop's, which does not blend";
}

TEST_F(RendererTest, APolygonJoinsAnEarlierCallWithItsPageUnlessSomethingSinceOverlapsIt) {
    // The backdrop and the square share the page of plain colours; the background has its own.
    addImage(engine.scene(), {0, 0}, {400, 400}).setSprite(Sprite("backgrounds/bg_0"));
    Image& square = addImage(engine.scene(), {0, 600}, {100, 100}).setColor(kRed);
    TestScreen screen({270, 480});
    screen.shoot();
    // The square at y = 600 does not touch the background, which ends at y = 200. It can therefore
    // be drawn early, together with the backdrop, and the background needs the second call.
    EXPECT_EQ(screen.drawCalls(), 2);
    EXPECT_THAT(screen.at({0, 600}), LooksLike(kRed));

    // Now the square lies on the background. Drawn with the backdrop it would be hidden, so it
    // needs a third call of its own.
    square.node().setPosition({0, 0});
    screen.shoot();
    EXPECT_EQ(screen.drawCalls(), 3);
    EXPECT_THAT(screen.at({0, 0}), LooksLike(kRed)) << "still drawn over the background";
}

TEST_F(RendererTest, MaterialsWithOneSourceKeepTheirOwnProperties) {
    const std::string source =
        "uniform float _Red;"
        "vec4 shade(vec4 c, vec2 p, vec2 u) { return vec4(_Red, 0, 0, 1); }";
    const auto red = std::make_shared<Material>(source);
    red->setFloat("_Red", 1);
    addImage(engine.scene(), {-200, 0}, {200, 200}).setMaterial(red);
    // This material has the same source but never sets _Red. It would come out red if the value of
    // the first one leaked into it.
    addImage(engine.scene(), {200, 0}, {200, 200}).setMaterial(std::make_shared<Material>(source));
    addImage(engine.scene(), {0, 0}, {100, 100}).setMaterial(std::make_shared<Material>("broken"));

    TestScreen screen({108, 192});
    screen.shoot();
    // The second frame shows that the broken material is reported once and not again each time it
    // is drawn.
    screen.shoot();
    EXPECT_THAT(screen.at({-200, 0}), LooksLike(kRed));
    EXPECT_THAT(screen.at({200, 0}), LooksLike(kBlack));
    EXPECT_EQ(faultCount(), 1);
}

TEST_F(RendererTest, ThePassWithoutEffectChangesNoPixel) {
    addImage(engine.scene(), {100, 300}, {500, 500}).setSprite(Sprite("ui/coin"));
    TestScreen screen({300, 240});
    // Held by value, so that the comparison does not depend on what the next shoot() does with its
    // bitmap.
    const Bitmap plain = screen.shoot();
    engine.scene().add("Camera").attach<NoEffectPostProcess>();
    const Bitmap& copied = screen.shoot();
    EXPECT_EQ(screen.drawCalls(), 3) << "the backdrop, the coin and the pass";
    EXPECT_TRUE(std::equal(plain.row(0), plain.row(plain.size().height), copied.row(0)));
}

TEST_F(RendererTest, WhatAnOpaquePictureThatFillsTheWindowHidesIsNotDrawn) {
    // Both this image and the cover are larger than the canvas of 1080x1920, so neither leaves a
    // strip at the edges.
    addImage(engine.scene(), {0, 0}, {1200, 2000}).setColor(kRed);
    Image& cover = addImage(engine.scene(), {0, 0}, {1200, 2000});
    cover.setSprite(Sprite("backgrounds/bg_0"));
    TestScreen screen({270, 480});
    const Bitmap first = screen.shoot();
    EXPECT_EQ(screen.drawCalls(), 2) << "until its pixels are known, everything is drawn";
    const Bitmap& second = screen.shoot();
    EXPECT_EQ(screen.drawCalls(), 1);
    EXPECT_TRUE(std::equal(first.row(0), first.row(first.size().height), second.row(0)));

    // Through a translucent cover the red shows again, so it has to be drawn and the count goes
    // back to 2.
    cover.setAlpha(0.5f);
    screen.shoot();
    EXPECT_EQ(screen.drawCalls(), 2);
    cover.setAlpha(1);
    cover.node().setSize({1000, 1000});
    screen.shoot();
    EXPECT_EQ(screen.drawCalls(), 2) << "a cover that leaves a strip uncovered";
    // The smaller cover ends at y = 500, and the red behind it must be back in the frame.
    EXPECT_THAT(screen.at({0, 900}), LooksLike(kRed));
}

TEST_F(RendererTest, APictureWhoseTextureWasDeletedWhileOutOfSightReturnsWhole) {
    Image& first = addImage(engine.scene(), {0, 0}, {1080, 1920});
    first.setSprite(Sprite("backgrounds/bg_0"));
    TestScreen screen({1080, 1920});
    const Pixel shown = screen.shoot().at(540, 700);
    first.node().setActive(false);
    // One at a time, others leave more out of sight than is kept.
    for (int other = 1; other <= 4; ++other) {
        Image& image = addImage(engine.scene(), {0, 0}, {1080, 1920});
        image.setSprite(Sprite(fmt::format("backgrounds/bg_{}", other)));
        // Each of the four is shown alone for 61 frames, so the first picture has been out of
        // sight for 244 frames when it returns.
        screen.run(61);
        image.node().setActive(false);
    }
    first.node().setActive(true);
    // The picture has to be right in the very first frame after its return, and loading it again
    // must not count as a fault.
    EXPECT_EQ(screen.shoot().at(540, 700), shown);
    EXPECT_EQ(faultCount(), 0);
}

TEST_F(RendererTest, WhatACoverHidesKeepsItsPictureForWhenItShowsAgain) {
    addImage(engine.scene(), {0, 0}, {1080, 1920}).setSprite(Sprite("backgrounds/bg_0"));
    Image& cover = addImage(engine.scene(), {0, 0}, {1080, 1920});
    cover.setSprite(Sprite("backgrounds/bg_1"));
    TestScreen screen({1080, 1920});
    screen.shoot();
    // Longer than a picture out of sight is kept, and the two are more than is kept besides.
    screen.run(200);
    cover.node().setActive(false);
    // Only one frame is drawn, so there is no time to load the picture again. If it had been
    // dropped while it was covered, the backdrop would have to be drawn too.
    screen.run(1);
    EXPECT_EQ(screen.drawCalls(), 1) << "the board's picture, still loaded, hides the backdrop";
}

TEST_F(RendererTest, NewPicturesAreUnpackedOverSeveralFramesAndThenDrawnSharp) {
    for (int picture = 0; picture < 4; ++picture) {
        // At half alpha no picture hides another, so the frame is not sharp until the four of them
        // are unpacked.
        addImage(engine.scene(), {0, 0}, {1080, 1920})
            .setSprite(Sprite(fmt::format("backgrounds/bg_{}", picture)))
            .setColor({1, 1, 1, 0.5f});
    }
    TestScreen screen({1080, 1920});
    EXPECT_GE(framesUntilSharp(screen), 4);
    EXPECT_TRUE(screen.isSharp());
}

// At 1080x1920 a backdrop is 2.6 million pixels, and a frame may upload about one.
TEST_F(RendererTest, APictureLargerThanAFrameMayUnpackComesAFrameLateAndInPartsButInTheFirstFrame) {
    Image& first = addImage(engine.scene(), {0, 0}, {1080, 1920});
    first.setSprite(Sprite("backgrounds/bg_0"));
    Bitmap whole;
    {
        // This screen lives only in the inner block, so it is gone before the second one is made
        // and has its own first frame.
        TestScreen screen({1080, 1920});
        screen.run(1);
        EXPECT_TRUE(screen.isSharp()) << "the first frame of all has it whole";
        whole = screen.shoot();
    }
    first.node().setActive(false);
    TestScreen screen({1080, 1920});
    // The first frame of the new screen is used up while the picture is hidden. The picture then
    // appears in a later frame, where the limit per frame applies.
    screen.run(1);
    first.node().setActive(true);
    EXPECT_EQ(framesUntilSharp(screen), 4) << "a stand-in, then three parts";
    const Bitmap& inParts = screen.shoot();
    // Uploading in parts must leave no seam: the pixels have to equal those of the picture that
    // came whole.
    EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.size().height), inParts.row(0)));

    // Half its size fits in a frame.
    addImage(engine.scene(), {0, 0}, {540, 960}).setSprite(Sprite("backgrounds/bg_1"));
    EXPECT_EQ(framesUntilSharp(screen), 1);

    Node& view = engine.scene().add("View").stretch().setActive(false);
    addImage(view, {0, 0}, {1080, 1920}).setSprite(Sprite("backgrounds/bg_3"));
    // The view stays inactive, so these frames also show that isSharp() waits for pictures that
    // have only been asked for.
    engine.prepareToShow(view);
    EXPECT_EQ(framesUntilSharp(screen), 4) << "made ready ahead, not in the frame that asks";
}

TEST_F(RendererTest, NewGlyphsAreRasterisedOverSeveralFramesAndThenDrawnSharp) {
    // The nine lines hold 63 different characters. No glyph that was made for one label can serve
    // another.
    constexpr std::array kLines{"ABCDEFG", "HIJKLMN", "OPQRSTU", "VWXYZab", "cdefghi",
                                "jklmnop", "qrstuvw", "xyz0123", "456789&"};
    for (std::size_t line = 0; line < kLines.size(); ++line) {
        Node& label = engine.scene().add("Label").setSize({1000, 200});
        // The labels are 200 high and 200 apart, from y = 800 down to -800, so they all fit on the
        // canvas without overlapping.
        label.setPosition({0, 800 - static_cast<float>(line) * 200});
        label.attach<Text>(kLines[line]).setFontSize(160);
    }
    TestScreen screen({1080, 1920});
    // The labels are laid out in the first frame.
    screen.run(1);
    EXPECT_GE(framesUntilSharp(screen), 3);
    EXPECT_TRUE(screen.isSharp());
}

TEST_F(RendererTest, WhatIsAskedForAheadIsReadyAtItsRestingSizeWhenItIsShown) {
    // Two hidden views, each of more new pictures and glyphs than a frame may make, and each
    // before it opens from a small size.
    const auto addView = [this](const char* name, int firstPicture, const char* text) {
        Node& view = engine.scene().add(name).stretch().setActive(false);
        // The panel has scale 0 while it waits. Glyphs made for that size would be of no use once
        // it opens to scale 1.
        Node& panel = view.add("Panel").stretch().setScale(0);
        for (int picture = 0; picture < 3; ++picture) {
            addImage(panel, {0, 0}, {1080, 1920})
                .setSprite(Sprite(fmt::format("backgrounds/bg_{}", firstPicture + picture)))
                .setColor({1, 1, 1, 0.5f});
        }
        panel.add("Label").setSize({1000, 400}).attach<Text>(text).setFontSize(300);
        return std::pair<Node*, Node*>(&view, &panel);
    };
    // The views share neither pictures (0 to 2 and 3 to 5) nor letters (A to J and K to T), so
    // preparing one does nothing for the other.
    const auto [asked, askedPanel] = addView("Asked", 0, "ABCDEFGHIJ");
    const auto [unasked, unaskedPanel] = addView("Unasked", 3, "KLMNOPQRST");
    TestScreen screen({1080, 1920});
    engine.prepareToShow(*asked);
    screen.run(1);
    EXPECT_FALSE(screen.isSharp()) << "frames go on while it is made ready";
    // Longer than what is out of sight is kept when, as here, it is more than is kept besides.
    screen.run(100);
    EXPECT_TRUE(screen.isSharp());

    for (const auto& [view, panel, ready] :
         {std::tuple(asked, askedPanel, true), std::tuple(unasked, unaskedPanel, false)}) {
        SCOPED_TRACE(view->name());
        view->setActive(true);
        panel->setScale(1);
        // A single frame separates the two cases: what was asked for is sharp at once, and the
        // other view still has work left.
        screen.run(1);
        EXPECT_EQ(screen.isSharp(), ready);
        // Hidden again, so that the first view plays no part in the check of the second.
        view->setActive(false);
    }
}

TEST_F(RendererTest, AMissingPictureIsOneFaultAndDrawsNothing) {
    // Asking whether a sprite exists is not a fault. Using the missing one is, but only once,
    // although it is named twice below and drawn as well.
    EXPECT_FALSE(Sprite::exists("no/such"));
    EXPECT_EQ(faultCount(), 0);
    addImage(engine.scene(), {0, 0}, {400, 400}).setSprite(Sprite("no/such"));
    EXPECT_EQ(Sprite("no/such").size(), Vec2(0, 0));

    TestScreen screen({108, 192});
    screen.shoot();
    EXPECT_THAT(screen.at({0, 0}), LooksLike(kBlack));
    EXPECT_EQ(faultCount(), 1);
}

TEST_F(RendererTest, OutsidePicturesMustBeWholeAndOfModestSize) {
    const std::string png = readFile(assetFolder() + "/Art/ui/coin.png").value();
    const int side = 4096;
    EXPECT_EQ(Sprite::fromPng(png, side).size(), Sprite("ui/coin").size());

    const std::string path = platform.folder.path() + "/wide.png";
    // The loop reads this file back, so the test stops here if it could not be written. Its width
    // of 5000 is over the limit of 4096.
    ASSERT_TRUE(Bitmap({5000, 1}).writePng(path));
    for (const std::string& bad :
         {std::string("<html>not found</html> and so on"), std::string(), png.substr(0, 60),
          png.substr(0, png.size() / 2), kPngThatRunsPastItsEnd, readFile(path).value()}) {
        // Declared inside the loop, so a reason left by the round before cannot pass for one given
        // in this round.
        std::string whyNot;
        EXPECT_FALSE(Sprite::fromPng(bad, side, &whyNot)) << bad.size();
        EXPECT_FALSE(whyNot.empty()) << bad.size();
    }
    EXPECT_FALSE(Sprite::fromPng(png, 10)) << "larger than the caller allows";
    const Vec2 kept = Sprite::fromPng(png, side, nullptr, 16).size();
    // The two bounds suit a picture that is halved until it is no larger than 16. A side of 100,
    // for instance, would go through 50 and 25 to about 12.
    EXPECT_LE(std::max(kept.x, kept.y), 16);
    EXPECT_GT(std::max(kept.x, kept.y), 8);
}

} // namespace
} // namespace vialmix
