#include "support/EngineFixture.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {
namespace {

class ToggledViewTest : public EngineFixture {
protected:
    AllViewTool& makeView() {
        AllViewTool& tool = addView(node, "view");
        tool.openActTran = &tool.node().add("panel");
        return tool;
    }
    void pressBack() {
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
    AllViewTool::open(&view.node());
    run(1);
    EXPECT_TRUE(view.node().active());
    EXPECT_EQ(view.openActTran->scale().x, 1);
    EXPECT_EQ(engine.timeScale(), 0);

    view.CloseBtn();
    run(1);
    EXPECT_EQ(engine.timeScale(), 1);
}

} // namespace
} // namespace vialmix
