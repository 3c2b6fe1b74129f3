#include "ui/hud/BoostTxtTool.h"

#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/game/Game.h"
#include "ui/game/PaidAnswers.h"

namespace vialmix {

int BoostTxtTool::charges() const {
    switch (type) {
    case BoostType::undo:
        return Game::currentIs(GameKind::Pipes) ? dataManager().UserData.Undo
                                                : GameState::undoHint.GetValue();
    case BoostType::pass:
        return GameState::passHint.GetValue();
    case BoostType::add:
        return GameState::addBottleHint.GetValue();
    case BoostType::tip:
        return GameState::tipHint.GetValue();
    }
    return 0;
}

void BoostTxtTool::refresh() {
    const int left = charges();
    countObj->setActive(left > 0);
    adObj->setActive(left <= 0 && !(type == BoostType::tip && isAnswerPaid()));
    if (left > 0) {
        countTxt->setText("x" + std::to_string(left));
    }
}

Button& addBoostButton(Node& parent, std::string name, const std::string& icon, const Slot& slot,
                       BoostType type) {
    const theme::ToolButton tool = theme::toolButton(parent, std::move(name), icon, slot);
    tool.button->node().attach<BoostTxtTool>(type, tool);
    return *tool.button;
}

} // namespace vialmix
