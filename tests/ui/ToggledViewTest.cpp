/*
 * Opens and closes small views built on a shared node and checks how they affect one another:
 * which one the back key closes, which ones are hidden beneath another, and how a pausing view
 * stops and restarts the engine's time. Each test sets the flags of its views before opening them,
 * then runs the engine long enough for the animations to end, or stops it halfway on purpose.
 */
#include "engine/widgets/CanvasGroup.h"
#include "support/EngineFixture.h"
#include "ui/views/ScreenDirectory.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {
namespace {

class ToggledViewTest : public EngineFixture {
protected:
    // Every view gets the same name, which the last test relies on.
    AllViewTool& makeView() {
        AllViewTool& tool = addView(node, "view");
        tool.openActTran = &tool.node().add("panel");
        return tool;
    }
    // A view without a group counts as in sight, since nothing has faded it. Whether its node is
    // active is not looked at, so tests check that separately.
    static bool inSight(const AllViewTool& view) {
        const auto* group = view.node().get<CanvasGroup>();
        return !group || (group->alpha() == 1 && group->interactable());
    }
    void pressBack() {
        // The key is pressed from inside the frame, so that the views meet it as fresh input; the
        // second that follows lets a closing view finish.
        engine.frame(kFrame, [this] { engine.pressKey("back"); });
        run(1);
    }
};

TEST_F(ToggledViewTest, TheBackKeyClosesAChildViewFirst) {
    AllViewTool& child = makeView();
    AllViewTool& parent = makeView();
    child.isSonView = true;
    child.isNeedOpenAct = false;
    AllViewTool::open(&child.node());
    // The parent is opened last, so closing by order of opening would take it first; the child's
    // flag has to outweigh that order.
    AllViewTool::open(&parent.node());
    run(1);

    pressBack();
    EXPECT_FALSE(child.node().active());
    EXPECT_TRUE(parent.node().active());
    pressBack();
    EXPECT_FALSE(AllViewTool::anyOpen());
}

TEST_F(ToggledViewTest, APausingViewAnimatesAndCanBeReopenedWhileItCloses) {
    AllViewTool& view = makeView();
    view.isStopGame = true;
    AllViewTool::open(&view.node());
    run(1);
    view.CloseBtn();
    run(0.1);
    // Comes 0.1 s into the closing. The abandoned close must not switch the view off later or let
    // time run again, which the checks after the next second would reveal.
    AllViewTool::open(&view.node());
    run(1);
    EXPECT_TRUE(view.node().active());
    EXPECT_EQ(view.openActTran->scale().x, 1);
    // The view reached its full scale although time stands still, so its animation does not depend
    // on the engine's time scale.
    EXPECT_EQ(engine.timeScale(), 0);

    view.CloseBtn();
    run(1);
    EXPECT_EQ(engine.timeScale(), 1);
}

TEST_F(ToggledViewTest, AViewHidesThoseBeneathItButAChildViewLeavesItsOwnerInSight) {
    AllViewTool& wheel = makeView();
    AllViewTool& prize = makeView();
    AllViewTool& gift = makeView();
    prize.isSonView = true;
    gift.isSonView = true;
    // The gift is a child view as well, but this flag makes it hide what lies beneath, unlike the
    // prize.
    gift.coversAll = true;

    AllViewTool::open(&wheel.node());
    AllViewTool::open(&prize.node());
    run(1);
    EXPECT_TRUE(inSight(wheel));

    AllViewTool::open(&gift.node());
    run(1);
    EXPECT_FALSE(inSight(wheel));
    EXPECT_FALSE(inSight(prize));
    EXPECT_TRUE(inSight(gift));

    // What lay beneath comes back while the view above shrinks away.
    gift.CloseBtn();
    run(0.1);
    EXPECT_TRUE(gift.node().active());
    EXPECT_GT(wheel.node().get<CanvasGroup>()->alpha(), 0.3f);
    run(0.2);
    EXPECT_TRUE(inSight(wheel));
    EXPECT_TRUE(inSight(prize));

    AllViewTool::open(&gift.node());
    run(1);
    // Switched off directly instead of through CloseBtn while still faded out by the gift, so the
    // wheel has to regain its full alpha when it opens again.
    wheel.node().setActive(false);
    prize.node().setActive(false);
    AllViewTool::open(&wheel.node());
    run(1);
    EXPECT_TRUE(inSight(wheel)) << "a view that was hidden under another opens in sight";
    EXPECT_FALSE(inSight(gift));
}

TEST_F(ToggledViewTest, AMatchEndClosesOnlyTheViewsThatAskForIt) {
    AllViewTool& lobby = makeView();
    AllViewTool& dialog = makeView();
    dialog.closesAtMatchEnd = true;
    for (AllViewTool* view : {&lobby, &dialog}) {
        view->isNeedOpenAct = false;
        AllViewTool::open(&view->node());
    }
    run(1);
    // The two views differ in nothing but closesAtMatchEnd, so that flag alone decides which one
    // goes.
    AllViewTool::closeAtMatchEnd();
    run(1);
    EXPECT_TRUE(lobby.node().active());
    EXPECT_FALSE(dialog.node().active());
}

TEST_F(ToggledViewTest, AScreenNameThatTwoViewsShareOpensNeither) {
    AllViewTool& first = makeView();
    AllViewTool& second = makeView();
    // Faults are counted from here, so the check is about the one that the ambiguous name adds.
    const int faults = faultCount();
    EXPECT_FALSE(ScreenDirectory::open("view"));
    EXPECT_EQ(faultCount(), faults + 1);
    EXPECT_FALSE(first.node().active() || second.node().active());

    // With one view renamed the name is unique again, and the same call succeeds.
    second.node().setName("other");
    EXPECT_TRUE(ScreenDirectory::open("view"));
    EXPECT_TRUE(first.node().active());
}

} // namespace
} // namespace vialmix
