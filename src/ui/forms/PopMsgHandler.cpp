#include "ui/forms/PopMsgHandler.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"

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
    Msg.say(text, picture);
    sq.kill();
    sq = sequence().then(fadeTo(cg, 1, kFadeTime)).wait(kHoldTime).then(fadeTo(cg, 0, kFadeTime));
}

} // namespace vialmix
