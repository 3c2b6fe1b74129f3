/*
 * Builds booster buttons and attaches to each a behaviour that rereads the stock on every update,
 * so code that changes a stock need not notify the button.
 */
#include "ui/hud/BoostTxtTool.h"

#include "core/state/DataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/game/Game.h"
#include "ui/game/PaidAnswers.h"

namespace vialmix {

int boosterStock(BoostType booster) {
    // The pipe game's undos are in the user data; the shared stock would show the wrong number
    // there.
    if (booster == BoostType::undo && Game::currentIs(GameKind::Pipes)) {
        return dataManager().UserData.Undo;
    }
    return boosterKind(booster).stock.GetValue();
}

void BoostTxtTool::refresh() const {
    const int left = boosterStock(type);
    countObj->setActive(left > 0);
    // A stock of 3 shows "x3" and no ad mark, and a stock of 0 shows the ad mark. A tip whose
    // answer is already paid for shows neither at 0, since it costs nothing more.
    adObj->setActive(left <= 0 && !(type == BoostType::tip && isAnswerPaid()));
    if (left > 0) {
        countTxt->setText("x" + std::to_string(left));
    }
}

Button& addBoostButton(Node& parent, std::string name, const Slot& slot, BoostType booster) {
    const theme::ToolButton tool =
        theme::toolButton(parent, std::move(name), boosterKind(booster).icon, slot);
    tool.button->node().attach<BoostTxtTool>(booster, tool);
    return *tool.button;
}

} // namespace vialmix
