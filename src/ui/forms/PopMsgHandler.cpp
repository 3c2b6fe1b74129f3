#include "ui/forms/PopMsgHandler.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/forms/UIManager.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kHoldTime = 1.5f;

} // namespace

void PopMsgHandler::onWake() {
    cg->setAlpha(0);
    cg->setBlocksRaycasts(false);
}

void PopMsgHandler::ShowMsgText(const std::string& text, const std::string& picture) {
    // Over the play screen the message lies on the strip, clear of the board; over another form,
    // in the middle, clear of its title and tabs.
    const Handle<UIForm>& form = UIManager::Instance()->CurrentUIForm;
    const bool overPlay = !form || form->id == UIFormEnum::GameUIForm;
    const theme::Flag plate = flag();
    theme::place(*plate.root, overPlay ? hud::kFlag : Slot{{0, 0}, hud::kFlag.size});
    plate.say(text, picture);
    sq.kill();
    sq = sequence().then(fadeTo(cg, 1, kFadeTime)).wait(kHoldTime).then(fadeTo(cg, 0, kFadeTime));
}

theme::Flag PopMsgHandler::flag() const {
    return {&cg->node(), MsgIcon, MsgText};
}

} // namespace vialmix
