/*
 * Sends presses, slides, releases, drags and wheel turns to a stage and checks which button hears
 * them and how far a list scrolls. The buttons write to one shared string, in the order in which
 * their signals arrive. Reading that string through heard() also empties it, so a check covers
 * only what came since the last reading. Where an effect needs frames to show, the test waits
 * before it looks.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TapArea.h"
#include "support/Stage.h"

namespace vialmix {
namespace {

class PointerTest : public testing::Test, public Stage {
protected:
    /// Notes "(" for a press, ")" for a release and its name for a click.
    Button& listen(Node& node) {
        Button& button = node.attach<Button>();
        button.pressed.connect(this, [this] { heard_ += "("; });
        button.released.connect(this, [this] { heard_ += ")"; });
        // The name is copied when the listener is connected, so the handler does not have to ask
        // the node for it.
        button.clicked.connect(this, [this, name = node.name()] { heard_ += name; });
        return button;
    }
    Button& addButton(std::string name) { return listen(add(std::move(name), {0, 0}, {200, 200})); }
    std::string heard() { return std::exchange(heard_, ""); }

    /// A window 400 high on 1000 of content, with a button 200 high at its top.
    ScrollView& addList() {
        ScrollView& list = ScrollView::make(add("list", {0, 0}, {400, 400}));
        // Content of 1000 in a window of 400 gives offsets from 0 to 600. At offset 0 the row
        // reaches from y = 200, the window's top edge, down to 0.
        Node& row = list.content().setSize({0, 1000}).add("row");
        listen(row.setAnchor(Anchor::Top).setPivot(Anchor::Top).setSize({400, 200}));
        return list;
    }

private:
    std::string heard_;
};

TEST_F(PointerTest, TheTopmostTargetTakesTheTapAndPassesItUpToItsButton) {
    Button& lifted = addButton("lifted");
    Button& later = addButton("later");
    // The icon is the topmost target, but the click has to be heard by the button on its parent.
    later.node().add("icon").setSize({50, 50}).attach<Image>().raycastTarget = true;
    // This image lies over both buttons and is added last, yet it takes no tap, because its
    // raycastTarget is left as it is.
    add("decoration", {0, 0}, {500, 500}).attach<Image>();
    touch({0, 0});
    EXPECT_EQ(heard(), "()later");

    // A canvas on the Views layer lifts the earlier button above the later one, whatever their
    // order in the scene.
    lifted.node().attach<Canvas>(Layer::Views);
    touch({0, 0});
    EXPECT_EQ(heard(), "()lifted");
}

TEST_F(PointerTest, GroupsFiltersAndSwitchesDecideWhoAnswers) {
    addButton("below");
    Button& above = addButton("above");
    auto& group = above.node().attach<CanvasGroup>();

    // A button that is switched off, by itself or by its group, still takes the touch. That is why
    // "below" hears nothing either.
    above.setInteractable(false);
    touch({0, 0});
    above.setInteractable(true);
    group.setInteractable(false);
    touch({0, 0});
    EXPECT_EQ(heard(), "");

    // Once the group lets touches through, only the spotlight stands before "below". Its filter
    // claims points with x < 0, so the touch at -50 ends there and the one at 50 goes on down.
    group.setBlocksRaycasts(false);
    add("spotlight", {0, 0}, kCanvasSize).attach<TapArea>().tapFilter = [](Vec2 point) {
        return point.x < 0;
    };
    touch({-50, 0});
    touch({50, 0});
    EXPECT_EQ(heard(), "()below");
}

TEST_F(PointerTest, APressThatIsInterruptedIsReleasedButNeverClicks) {
    const std::pair<const char*, std::function<void(Node&)>> interruptions[]{
        {"hidden", [](Node& node) { node.setActive(false); }},
        {"hidden and shown", [](Node& node) { node.setActive(false).setActive(true); }},
        {"destroyed", [](Node& node) { node.destroy(); }},
        {"covered",
         [this](Node&) {
             add("blocker", {0, 0}, kCanvasSize).attach<TapArea>();
         }},
        {"switched off", [](Node& node) { node.get<Button>()->setInteractable(false); }},
        {"focus lost", [this](Node&) { driver().setFocus(false); }},
        {"slid off",
         [this](Node&) {
             // The button ends at x = 100, so this release falls outside it. The second release,
             // after the wait, must add nothing to the string.
             release({300, 0});
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        Node& node = addButton("button").node();
        press({0, 0});
        interrupt(node);
        wait(0.1);
        release({0, 0});
        EXPECT_EQ(heard(), "()") << name;
        // Clears away the button and the blocker, which would otherwise cover the button of the
        // next round. The wait lets frames pass before that button is made.
        engine().scene().destroyChildren();
        wait(0.1);
    }
}

TEST_F(PointerTest, AButtonThatShrinksFromUnderTheFingerStillClicks) {
    Node& node = addButton("button").node();
    // The button's half width goes from 100 to 85, so the point at 96 is inside it at the press
    // and outside at the release.
    press({96, 0});
    node.setScale(0.85f);
    release({96, 0});
    EXPECT_EQ(heard(), "()button");
}

TEST_F(PointerTest, DraggingAListScrollsItInPlaceOfClicking) {
    const ScrollView& list = addList();
    press({0, 100});
    // Ten units of movement still make a tap, while the drag of 250 below scrolls the list and
    // gives no click.
    release({0, 110});
    EXPECT_EQ(heard(), "()row");

    driver().drag(pixel({0, 100}), pixel({0, 350}));
    wait(1);
    EXPECT_EQ(heard(), "()");
    EXPECT_NEAR(list.offset(), 250, 1);
    // Scrolled by 250, the row spans y = 250 to 450. The touch at 300 hits its rectangle but lies
    // above the window's edge at 200.
    touch({0, 300});
    EXPECT_EQ(heard(), "") << "the row is clipped away";
}

TEST_F(PointerTest, AFlungListCoastsThenRestsAndNeverLeavesItsRange) {
    ScrollView& list = addList();
    press({0, -150});
    // The finger moves 100 units in all, from -150 to -50, so an offset above 150 shows that the
    // list went on by itself for at least 50 more.
    for (int y = -140; y <= -50; y += 10) {
        slide({0, static_cast<float>(y)});
    }
    release({0, -50});
    wait(2);
    EXPECT_GT(list.offset(), 150);
    EXPECT_EQ(engine().routineCount(), 0);

    // The wheel turn is large enough to run into the end of the range, 1000 - 400 = 600.
    turnWheel({0, 0}, -50);
    EXPECT_EQ(list.offset(), 600);
    // Shorter content leaves a range of 500 - 400 = 100, and the offset has to come back into it
    // without any input.
    list.content().setSize({0, 500});
    wait(0.1);
    EXPECT_EQ(list.offset(), 100);
    list.scrollTo(-40, 0.2f);
    wait(0.3);
    EXPECT_EQ(list.offset(), 0);
}

} // namespace
} // namespace vialmix
