// One picture of all that the engine can draw. It is left as gallery.png beside the test program.

#include <filesystem>

#include "core/services/Services.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Text.h"
#include "platform/Log.h"
#include "support/TestPlatform.h"
#include "support/TestScreen.h"
#include "ui/effects/Curved.h"
#include "ui/effects/Detail.h"
#include "ui/effects/UIColorGradient.h"
#include "ui/effects/UnderLine.h"
#include "ui/spotlight/Spotlight.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

constexpr Vec2 kTiltedGlass{-252, 545};
// World height of the water in the tilted glass. The drawing and the pixel checks share it, so
// both move together.
constexpr float kSurfaceY = 568;
// Height of one full portion of water. It also decides which layers carry an emblem.
constexpr float kUnitHeight = 104;
constexpr Vec2 kHoleCentre{0, -830};

void addHud(Node& root) {
    theme::iconButton(root, "Settings", "icons/settings", {{-440, 860}, {126, 126}});
    theme::coinPill(root, "Coins", {{370, 860}, {270, 90}}).amount->setText("1240");
}

void addTextEffects(Node& root) {
    Text& title = theme::lightLabel(root, plainText("Vialmix"), {{-70, 835}, {500, 150}}, 118);
    // Both effects go on the node that holds the Text, since they alter the mesh of the graphic
    // beside them.
    title.setOutline(palette::kNight, 7).node().attach<Curved>(Curve{{0, 0}, {0.5f, 40}, {1, 0}});
    title.node().attach<UIColorGradient>(Color::hex(0xFFF27A), palette::gameColor(2));

    Text& prize = theme::lightLabel(root, plainText("Wonderful!"), {{285, 660}, {460, 100}}, 76);
    prize.setColor(palette::kGold).setMaterial(Detail::makeSheen()).node().attach<Detail>();
}

/// Fills `water` downwards from `top` with level layers of those colours.
void addLayers(Node& water, float top, float height, std::initializer_list<int> colors) {
    // The loop lowers `top`, so the starting height is kept for the surface strip. From 72, full
    // layers are centred at 20, -84 and -188, and the strip spans 56 to 72, flush with the top of
    // the water.
    const float surface = top;
    for (const int color : colors) {
        // Far wider than the glass, so that level water still fills it from wall to wall when it
        // is tilted; the mask cuts off the rest.
        const Slot layer{{0, top - height / 2}, {600, height}};
        theme::box(water, "Layer", layer)
            .attach<Image>(Sprite("pipes/water"))
            .setColor(palette::gameColor(color));
        // The exact comparison of floats holds because callers pass this very constant. Thinner
        // layers, such as the 44 units in the tilted glass, get no emblem.
        if (height == kUnitHeight) {
            theme::picture(water, palette::emblemPicture(color), {layer.position, {44, 44}},
                           palette::emblemTint(color));
        }
        top -= height;
    }
    theme::box(water, "Surface", {{0, surface - 8}, {600, 16}})
        .attach<Image>(Sprite("pipes/surface"));
}

/// Returns the node for the water, which stays level.
Node& addGlass(Node& root, Vec2 position, float tilt, const std::string& skin) {
    Node& glass = root.add("Glass").setPosition(position).setRotation(tilt);
    Node& inside = theme::box(glass, "Inside", {{0, 10}, {112, 480}});
    inside.attach<Mask>(Sprite("pipes/img_mask_" + skin));
    theme::picture(glass, "pipes/img_tube_" + skin, {{0, 0}, {136, 500}});
    // As a child of the masked box the water is clipped to the glass, while its world rotation of
    // 0 cancels the tilt. Set after the glass is turned, it keeps the layers horizontal.
    return inside.add("Water").setWorldRotation(0);
}

void addPour(Node& root) {
    Node& bench = root.add("Bench");
    theme::box(bench, "Stream", {{0, 446}, {12, 240}})
        .attach<Image>(Sprite("pipes/stream"))
        .setColor(palette::gameColor(4));
    // Three portions from 72 and four from 176 both end at -240, ten units below the lower edge of
    // the inside at -230, so no gap shows at the bottom.
    addLayers(addGlass(bench, {0, 250}, 0, "0"), 72, kUnitHeight, {4, 9, 7});
    addLayers(addGlass(bench, {200, 300}, 0, "1"), 176, kUnitHeight, {6, 6, 6, 6});
    addLayers(addGlass(bench, {400, 300}, 0, "2"), 176, kUnitHeight, {1, 2, 5, 10});
    Node& pouring = addGlass(bench, kTiltedGlass, -74, "0");
    // Turns the world height into the water's own coordinates. A plain subtraction is enough
    // because the water is not rotated, and reading the node's position takes in the shift that
    // the tilt causes.
    addLayers(pouring, kSurfaceY - pouring.worldPosition().y, 44, {4, 9, 3});
}

void addScripts(Node& panel) {
    struct Line {
        const char* language;
        const char* text;
    };
    constexpr std::array<Line, 10> kLines{{
        {"de", "Färben <color=#B638CF>macht</color> Spaß"},
        {"vi", "Sắp xếp màu sắc"},
        {"el", "Ταξινόμησε χρώματα"},
        {"ru", "Разложи цвета"},
        {"ar", "المستوى 128"},
        {"hi", "रंगों को छाँटिए"},
        {"th", "จัดเรียงสีน้ำ"},
        {"zh-CN", "把颜色分类"},
        {"ja", "色を並べ替えよう"},
        {"ko", "색깔을 정렬하세요"},
    }};
    for (int index = 0; const Line& line : kLines) {
        // Integer division picks the column and the remainder the row, five lines to a column.
        // Index 7 gives column 1 and row 2, which is the place (230, 34).
        const Vec2 place(index / 5 * 460 - 230, 150 - index % 5 * 58);
        theme::body(panel, plainText(line.text), {place, {440, 58}})
            .setFontSize(40)
            .setLanguage(line.language);
        ++index;
    }
}

void addPanel(Node& root) {
    Node& panel = theme::panel(root, "Panel", {{0, -380}, {1000, 580}});
    theme::ribbon(panel, plainText("Gallery"));
    addScripts(panel);
    const theme::ProgressBar bar = theme::progressBar(panel, "Bar", {{-230, -160}, {420, 56}});
    // The fill and the text are set separately, so they have to be kept in agreement by hand.
    bar.fill->setFillAmount(0.7f);
    bar.text->setText("7/10");
    theme::adButton(panel, "Ad", plainText("+255"), {{230, -190}, {400, 126}});

    // The link, its words and the line start with no width; UnderLine sizes them from the text. Of
    // the sizes given here, the line's height of 4 is what remains.
    Node& link = theme::box(panel, "Link", {{-230, -222}, {0, 0}});
    Text& words = theme::caption(link, plainText("Privacy policy"), {{0, 0}, {0, 0}});
    Node& line = theme::box(link, "Line", {{0, -22}, {0, 4}});
    line.attach<Image>().setColor(palette::kSoftInk);
    words.node().attach<UnderLine>(words, line);
}

void addToolsUnderSpotlight(Node& root) {
    Node& strip = theme::box(root, "Strip", {kHoleCentre, {1080, 260}});
    theme::toolButton(strip, "Undo", "icons/undo", {{-330, 0}, {230, 160}}).showStock(5);
    const auto hint = theme::toolButton(strip, "Hint", "icons/hint", {{0, 0}, {230, 160}});
    hint.showStock(2);
    theme::toolButton(strip, "Add", "icons/add_tube", {{330, 0}, {230, 160}}).showStock(0);
    // Larger than the 230 by 160 hint button and slightly off its centre, so the lit area leaves a
    // margin around the button but stays clear of its neighbours.
    Node& target = theme::box(strip, "Target", {{12, 8}, {276, 200}});
    buildSpotlight(strip, {{&target, ""}});
}

TEST(GalleryTest, ShowsEverythingThatTheEngineCanDraw) {
    TestPlatform platform;
    Engine engine;
    TestScreen screen({810, 1440});
    engine.scene().spawn("Gallery", [](Node& root) {
        addSceneServices(root.stretch());
        theme::background(root, "backgrounds/bg_1");
        addHud(root);
        addTextEffects(root);
        addPour(root);
        addPanel(root);
        addToolsUnderSpotlight(root);
    });
    // One second of frames, so that what builds up or moves over time is under way in the picture.
    for (int frame = 0; frame < 60; ++frame) {
        engine.frame(1 / 60.0);
    }
    // On Linux this link leads to the running program, so the result does not depend on the
    // working directory. The picture is written before the checks below, and is there to look at
    // when one of them fails.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    ASSERT_TRUE(screen.shoot().writePng(folder / "gallery.png"));

    EXPECT_EQ(faultCount(), 0);
    // A ceiling on draw calls: a change that splits batches shows up here although the picture
    // looks the same.
    EXPECT_LE(screen.drawCalls(), 9);

    const auto isLime = [&screen](Vec2 point) {
        return screen.at(point).g > 190 && screen.at(point).b < 150;
    };
    // Three points across the tilted glass, each tested at heights 558 and 578. Water that turned
    // with the glass would fail at one side or the other.
    for (const float x : {-260.0f, -160.0f, -70.0f}) {
        EXPECT_TRUE(isLime({x, kSurfaceY - 10})) << "under the level surface at " << x;
        EXPECT_FALSE(isLime({x, kSurfaceY + 10})) << "over the level surface at " << x;
    }
    // The layers are wide enough to reach this point, so lime here would mean that the mask had
    // stopped clipping.
    EXPECT_FALSE(isLime({-500, kSurfaceY - 20})) << "beside the glass";

    // Inside the hole, on the hint button. The point 330 units to the right is the same spot on
    // the Add button, which lies outside the hole and must be darkened.
    const Vec2 buttonFace = kHoleCentre + Vec2(-90, -20);
    EXPECT_GT(screen.at(buttonFace).b, 200) << "in the spotlight";
    EXPECT_LT(screen.at(buttonFace + Vec2(330, 0)).b, 110) << "beside it";
}

} // namespace
} // namespace vialmix
