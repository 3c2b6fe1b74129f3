/*
 * Drives a stack of forms through showing, hiding, closing and reuse, and compares the names of
 * the open screens once the fades are over. The fixture builds a manager whose forms share one
 * plain template, so the tests concern the stack and not what a form contains. GameUIForm is at
 * the bottom from the start, which is why it appears in lists although no test shows it.
 */
#include <gmock/gmock.h>

#include "support/EngineFixture.h"
#include "ui/forms/BackHandler.h"
#include "ui/forms/DOTweenUIForm.h"
#include "ui/forms/UIManager.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using enum UIFormEnum;

class FormStackTest : public EngineFixture {
protected:
    FormStackTest() {
        node.spawn("forms", [](Node& root) {
            auto& stack = root.attach<UIManager>();
            // One node serves as the root for all the entries, so the forms of every layer end up
            // under the same parent.
            stack.UIRootList.fill(&root);
            stack.Blocker = &root.add("Blocker").setActive(false);
            stack.BackHandler = &root.attach<BackHandler>();
            for (const FormInfo& form : kForms) {
                stack.addTemplate(form.id,
                                  [](Node& n) -> UIForm& { return n.attach<DOTweenUIForm>(); });
            }
        });
        forms = UIManager::Instance();
    }
    std::vector<std::string> settled() {
        // A second of frames lets running fades finish; before that, a closing form may still
        // count as open.
        run(1);
        return ScreenDirectory::openNames();
    }

    UIManager* forms;
};

TEST_F(FormStackTest, ClosingAFullScreenFormRestoresWhatItHid) {
    EXPECT_EQ(forms->ShowUIForm(SettingsUIForm)->SortOrder(), 5);
    forms->ShowUIForm(ShopUIForm);
    EXPECT_THAT(settled(), ElementsAre("ShopUIForm"));
    forms->CloseCurrentForm();
    EXPECT_THAT(settled(), ElementsAre("GameUIForm", "SettingsUIForm"));

    forms->ShowUIForm(ShopUIForm);
    forms->ShowUIForm(ClaimRewardUIForm);
    forms->BackToGame();
    EXPECT_THAT(settled(), ElementsAre("GameUIForm"));

    // The first call closes GameUIForm itself and the second meets a stack with nothing left to
    // close, which must do no harm.
    forms->CloseCurrentForm();
    forms->CloseCurrentForm();
    EXPECT_THAT(settled(), ElementsAre());
}

TEST_F(FormStackTest, AFormIsReusedUnlessItIsDestroyedAndSurvivesAShowDuringItsFade) {
    const Handle<UIForm> first = forms->ShowUIForm(ReviewUIForm);
    forms->CloseCurrentForm();
    // A tenth of a second falls inside the closing fade. The same object must come back, and the
    // interrupted close must not remove it later.
    run(0.1);
    EXPECT_EQ(forms->ShowUIForm(ReviewUIForm), first.get());
    EXPECT_THAT(settled(), ElementsAre("GameUIForm", "ReviewUIForm"));

    forms->CloseCurrentForm(true);
    run(1);
    // The handle turns false once its form is destroyed, where a raw pointer would dangle.
    EXPECT_FALSE(first);
}

TEST_F(FormStackTest, TheBackKeyWaitsForTheFadeAndClosesOneForm) {
    const auto pressBack = [this] { engine.frame(kFrame, [this] { engine.pressKey("back"); }); };
    forms->ShowUIForm(SettingsUIForm);
    forms->ShowUIForm(QuitConfirmUIForm);
    pressBack();
    // The press came while the forms were still fading in, so it is dropped and not kept for
    // later: all three stay open.
    EXPECT_EQ(settled().size(), 3u);
    pressBack();
    EXPECT_THAT(settled(), ElementsAre("GameUIForm", "SettingsUIForm"));
}

} // namespace
} // namespace vialmix
