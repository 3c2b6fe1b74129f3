/*
 * Builds parts of the interface with the theme's helpers on a bare sheet and measures where they
 * end up. The checks cover overlaps on the play screen, tap areas, icons beside captions,
 * mirroring for Arabic, and the background with its captions. Where a text or the language has
 * changed, a frame is run before measuring, so that the layout can catch up.
 */
#include <gtest/gtest.h>

#include "core/skins/SkinCtr.h"
#include "engine/scene/Engine.h"
#include "support/TestPlatform.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

// The comparisons are strict, so boxes that merely touch do not overlap: for spans of 0 to 10 and
// 10 to 20, 10 < 10 is false.
bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class ThemeTest : public testing::Test {
protected:
    void runFrame() { engine_.frame(1 / 60.0); }

    TestPlatform platform_;
    Engine engine_;
    Node& screen_ = theme::sheet(engine_.root(), "Screen");
};

TEST_F(ThemeTest, NothingOnThePlayScreenCoversAnythingElse) {
    for (const Slot& slot :
         {hud::kSettings, hud::kRestart, hud::kLevelCaption, hud::kCoinPill, hud::kFeatureRow,
          hud::kStrip, hud::kUndo, hud::kAddTube, hud::kHint, hud::kSkip, hud::kSpareTool}) {
        theme::box(screen_, "Slot", slot);
    }
    // The board is kept as a rectangle, while a box is placed by its centre and size, hence the
    // conversion.
    theme::box(screen_, "Board", {hud::kBoard.centre(), hud::kBoard.size()});

    for (const float height : {1920.0f, 2400.0f}) {
        engine_.setCanvasSize({1080, height});
        for (int i = 0; i < screen_.childCount(); ++i) {
            const Rect area = screen_.child(i).worldBounds();
            EXPECT_TRUE(screen_.rect().contains(area.min) && screen_.rect().contains(area.max));
            // Looking only at earlier children takes each pair once and keeps a box from being
            // compared with itself; the twelve boxes make 66 pairs for each height.
            for (int other = 0; other < i; ++other) {
                EXPECT_FALSE(overlap(area, screen_.child(other).worldBounds()))
                    << i << " covers " << other << " at a height of " << height;
            }
        }
    }
}

TEST_F(ThemeTest, ASmallButtonKeepsItsLooksButTakesTapsAroundIt) {
    const Node& button =
        theme::iconButton(screen_, "Add", "icons/plus", {{0, 0}, {80, 200}}).node();

    // The width of 80 is raised to the smallest tap size, while the height of 200 is enough and
    // stays. The plate, which is what the player sees, keeps 80 by 200.
    EXPECT_EQ(button.rect().size(), Vec2(theme::kMinTapSize, 200));
    EXPECT_EQ(button.find("Plate")->rect().size(), Vec2(80, 200));
}

TEST_F(ThemeTest, TheIconStaysBesideTheWordsAndInsideTheButton) {
    Button& button = theme::adButton(screen_, "Claim", {}, {{0, 0}, theme::kHalfButton});
    Text& words = theme::captionOf(button);

    for (const char* text : {"+5", "Watch a short film to claim it"}) {
        words.setText(text);
        runFrame();
        const Rect icon = theme::iconOf(button).node().worldBounds();
        // Measures from the visible words and not from their node, whose box may be wider than the
        // text. The gap has to stay at 18, give or take 1, for the short caption and the long one.
        EXPECT_NEAR(words.node().toWorld(words.shownBounds().min).x - icon.max.x, 18, 1) << text;
        EXPECT_TRUE(button.node().containsWorldPoint(icon.min)) << text;
        EXPECT_TRUE(words.fits()) << text;
    }

    // Other words take the room of the icon rather than shrink beside it.
    Button& other = theme::textButton(screen_, "Feedback", "icons/mail", plainText("Mail"),
                                      {{0, 300}, theme::kHalfButton});
    runFrame();
    EXPECT_TRUE(theme::iconOf(other).node().active());
    theme::captionOf(other).setText("Atsiliepimas");
    runFrame();
    EXPECT_FALSE(theme::iconOf(other).node().active());
    // This button still carries the long sentence from the loop, yet its icon stays.
    EXPECT_TRUE(theme::iconOf(button).node().active()) << "an ad button keeps its mark";
}

TEST_F(ThemeTest, InArabicARowReadsFromTheRightAndItsChevronPointsLeft) {
    setTextLanguage("ar");
    Button& row =
        theme::menuRow(screen_, "Shop", "icons/shop", plainText("المتجر"), {{0, 0}, {780, 136}});
    Button& cancel = theme::textButton(screen_, "Cancel", "icons/close", plainText("إلغاء"),
                                       {{-202, -300}, theme::kHalfButton});
    runFrame();
    const Node& icon = *row.node().find("icons/shop");
    const Node& chevron = *row.node().find("icons/next");
    const Text& words = *row.node().getInChildren<Text>();
    // The words' bounds are local to their node, so both corners are taken to world space before
    // being compared with the icons.
    const Rect shown{words.node().toWorld(words.shownBounds().min),
                     words.node().toWorld(words.shownBounds().max)};
    EXPECT_GT(icon.worldPosition().x, shown.max.x) << "the icon leads the words";
    EXPECT_LT(chevron.worldPosition().x, shown.min.x);
    // A negative x axis means that the chevron is mirrored and not just moved to the other side.
    EXPECT_LT(chevron.worldTransform().xAxis.x, 0) << "and the chevron points left";
    // The button was placed at -202, so a positive position shows that the layout swapped its
    // side.
    EXPECT_GT(cancel.node().worldPosition().x, 0) << "the first of two buttons is on the right";
    EXPECT_GT(theme::iconOf(cancel).node().worldPosition().x,
              theme::captionOf(cancel).node().worldPosition().x);
    // The language is not part of the fixture, so it is put back for the tests that follow. A
    // failed EXPECT does not end the test early, so this line is still reached.
    setTextLanguage("en");
}

TEST_F(ThemeTest, TheBackgroundCoversAnyWindowAndCaptionsFollowIt) {
    SkinCtr& skins = screen_.attach<SkinCtr>();
    const Image& scenery = theme::background(screen_);
    const Text& caption = theme::sceneLabel(screen_, plainText(12), hud::kLevelCaption);
    EXPECT_EQ(caption.color(), kWhite);

    skins.SetBgSkinID(5);
    engine_.setCanvasSize({1080, 3000});

    EXPECT_EQ(scenery.sprite().name(), "backgrounds/bg_5");
    // At a height of 3000 the picture is 1350 wide, 270 more than the canvas: it grows past the
    // sides rather than leave a gap or be squeezed.
    EXPECT_EQ(scenery.node().rect().size(), Vec2(1350, 3000));
    EXPECT_EQ(caption.color(), palette::kInk);
}

} // namespace
} // namespace vialmix
