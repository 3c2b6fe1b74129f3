#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/theme/Buttons.h"

namespace vialmix {

enum class BoostType { undo, pass, add, tip };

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

    int charges() const;
    void refresh();
};

/// A tool button whose badge follows the stock of that booster.
Button& addBoostButton(Node& parent, std::string name, const std::string& icon, const Slot& slot,
                       BoostType type);

} // namespace vialmix
