/*
 * Tries the layouts, the input field, the dropdown, the particles and the frame animator on a test
 * stage. Each test adds a node, attaches the widget, then lets time pass or sends touches and keys
 * before it reads positions, text or signals. Positions are read after a short wait, which gives
 * the layout frames to run in.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/FrameAnimator.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/LineLayout.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/Text.h"
#include "platform/Random.h"
#include "support/Stage.h"

namespace vialmix {
namespace {

class ControlsTest : public testing::Test, public Stage {
protected:
    Node& addBoxOf(int count, Vec2 size) {
        Node& box = add("box", {0, 0}, size);
        for (int i = 0; i < count; ++i) {
            box.add("cell").setSize({100, 50});
        }
        return box;
    }
};

// Sits on the scene root as the game would and counts the back presses that reach it, so a test
// can tell whether a focused field kept one.
struct BackCounter : Behaviour {
    void onUpdate(float) override { presses += keyDown(kBackKey); }
    int presses = 0;
};

// Five children overlapping by 180 are (1080 + 4 * 180) / 5 = 360 wide, so the first centre is at
// -540 + 180 = -360. With one hidden and one destroyed, three share the row at 480 each, and the
// indices after the destroyed child move down by one.
TEST_F(ControlsTest, ARowSharesItsWidthAmongTheShownChildren) {
    Node& row = addBoxOf(5, {1080, 300});
    row.attach<RowLayout>(-180);
    wait(0.1);
    EXPECT_EQ(row.child(0).localPosition(), Vec2(-360, 0));
    EXPECT_EQ(row.child(1).localPosition(), Vec2(-180, 0));

    row.child(0).setActive(false);
    row.child(2).destroy();
    wait(0.1);
    EXPECT_EQ(row.child(1).localPosition(), Vec2(-300, 0));
    EXPECT_EQ(row.child(3).localPosition(), Vec2(300, 0));
}

TEST_F(ControlsTest, AColumnFollowsTheHeightsOfItsChildren) {
    Node& column = addBoxOf(2, {100, 400});
    column.attach<ColumnLayout>(10).setAlignment(Anchor::Bottom);
    wait(0.1);
    column.child(1).setSize({100, 120});
    wait(0.1);
    // The lower child rests on the bottom edge at -200; the upper one starts above its new height
    // and the spacing, at -200 + 120 + 10 = -70.
    EXPECT_EQ(column.child(1).worldBounds().min.y, -200);
    EXPECT_EQ(column.child(0).worldBounds().min.y, -70);
}

TEST_F(ControlsTest, AGridWrapsAndTakesTheHeightOfItsRows) {
    Node& grid = addBoxOf(7, {340, 0}).setPivot(Anchor::Top);
    grid.attach<GridLayout>(Vec2(100, 80), Vec2(20, 10)).setPadding(5).setFitContent(true);
    wait(0.1);
    // Seven cells in three columns make three rows: 3 * 80 + 2 * 10, plus 5 of padding above and
    // below, is 270. The pivot at the top makes the grid grow downwards from 0.
    EXPECT_EQ(grid.size().y, 270);
    EXPECT_EQ(grid.child(2).worldBounds(), (Rect{{70, -85}, {170, -5}}));
    EXPECT_EQ(grid.child(6).worldBounds(), (Rect{{-170, -265}, {-70, -185}}));
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersUpToItsLimit) {
    InputField& field = InputField::make(add("name", {0, 0}, {600, 130})).setCharacterLimit(4);
    field.placeholder().setText("Your name");
    driver().type("lost");
    EXPECT_TRUE(hasText("Your name"));

    touch({0, 0});
    // The invalid byte and the line break are dropped, and x is one character over the limit,
    // which counts characters and not bytes.
    driver().type("é\xff\n日本語x");
    EXPECT_EQ(field.text(), "é日本語");
    // Backspace takes 本 and delete takes é. The next left has nowhere to go, so right leaves the
    // cursor after 日.
    for (const char* key : {"left", "backspace", "home", "delete", "left", "right"}) {
        driver().key(key);
    }
    driver().type("ß");
    EXPECT_EQ(field.text(), "日ß語");
    EXPECT_FALSE(hasText("Your name"));

    EXPECT_EQ(field.setDigitsOnly(true).setText("a1-2").text(), "12");
}

TEST_F(ControlsTest, AFieldKeepsTheKeysToItselfUntilTheEditingEnds) {
    InputField& field = InputField::make(add("name", {0, 0}, {600, 130}));
    const auto& game = engine().scene().attach<BackCounter>();
    std::string heard;
    field.changed.connect(this, [&](const std::string& text) { heard += "changed " + text; });
    field.submitted.connect(this, [&](const std::string& text) { heard += ", sent " + text; });

    touch({0, 0});
    // The first back press only ends the editing; the second one reaches the game.
    back();
    EXPECT_EQ(game.presses, 0);
    back();
    EXPECT_EQ(game.presses, 1);

    touch({0, 0});
    touch({0, 500});
    driver().type("lost");
    touch({0, 0});
    driver().type("Ann");
    driver().key("return");
    EXPECT_EQ(heard, "changed Ann, sent Ann");
    EXPECT_FALSE(field.hasFocus());
}

TEST_F(ControlsTest, ADropdownReportsOnlyANewChoiceAndStaysOnTheCanvas) {
    Node& box = add("choose", {0, -850}, {400, 130});
    Text& caption = box.attach<Text>();
    auto& dropdown = box.attach<Dropdown>(box.attach<Button>(), caption,
                                          std::vector<std::string>{"one", "two", "three"},
                                          [](Node&, const std::string&, bool) {});
    std::vector<int> chosen;
    dropdown.valueChanged.connect(this, [&](int value) { chosen.push_back(value); });
    // "one" is already chosen, so picking it reports nothing, and closing the list keeps "three".
    for (const char* option : {"one", "three", "CloseOptions"}) {
        tap("choose");
        tap(option);
    }
    EXPECT_EQ(chosen, std::vector{2});
    EXPECT_EQ(caption.text(), "three");
    EXPECT_FALSE(canTap("two"));
}

TEST_F(ControlsTest, ParticlesEndIdleAndLeaveTheGamesChanceAlone) {
    auto& sparks = add("sparks", {0, 0}, {0, 0})
                       .attach<Particles>(ParticleStyle{
                           .burst = 10, .rate = 20, .duration = 0.5f, .life = {1, 1}});
    sparks.play();
    wait(0.8);
    // The burst of 10 and 0.5 seconds at 20 a second make 20, all still alive at 0.8 seconds. The
    // last dies at about 1.5.
    EXPECT_NEAR(sparks.mesh().quadCount(), 20, 1);

    wait(1);
    engine().takeRedrawRequest();
    wait(0.1);
    EXPECT_FALSE(engine().takeRedrawRequest());
    EXPECT_EQ(sparks.mesh().quadCount(), 0u);
    EXPECT_EQ(engine().routineCount(), 0);
    // A fresh generator with the same seed gives the same number only if the particles drew none
    // from the game's own.
    EXPECT_EQ(chance().range(0, 1 << 30), Random(*options.seed).range(0, 1 << 30));
}

TEST_F(ControlsTest, ANamedClipReplacesTheOneThatPlaysAndKeepsItsLastPicture) {
    Node& node = add("logo", {0, 0}, {100, 100});
    const Image& image = node.attach<Image>();
    auto& animator = node.attach<FrameAnimator>()
                         .define("idle", {{Sprite("logo/icon")}, 0.1f, true})
                         .define("show", {{Sprite("logo/balls"), Sprite("logo/pipes")}});
    std::string finished;
    animator.finished.connect(this, [&](const std::string& name) { finished += name; });
    animator.play("idle");
    wait(1);
    animator.play("show");
    wait(1);
    // The replaced clip reports no end, so only the second name is heard.
    EXPECT_EQ(finished, "show");
    EXPECT_EQ(image.sprite().name(), "logo/pipes");
}

} // namespace
} // namespace vialmix
