#pragma once

#include "core/state/Boosters.h"
#include "engine/scene/Behaviour.h"
#include "ui/theme/Buttons.h"

namespace vialmix {

/// Keeps a booster button's badge up to date: the charges left, or else the ad mark.
class BoostTxtTool : public Behaviour {
public:
    BoostTxtTool(BoostType boost, const theme::ToolButton& button)
        : type(boost), adObj(button.adBadge), countObj(button.countBadge), countTxt(button.count) {}

    BoostType type;
    Node* adObj;
    Node* countObj;
    Text* countTxt;

private:
    void onEnable() override { refresh(); }
    void onUpdate(float) override { refresh(); }

    void refresh() const;
};

/// What is left of the booster in the game that is being played.
int boosterStock(BoostType booster);

/// A tool button with the booster's icon, whose badge follows its stock.
Button& addBoostButton(Node& parent, std::string name, const Slot& slot, BoostType booster);

} // namespace vialmix
