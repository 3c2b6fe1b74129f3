#pragma once

#include "ui/hud/BoostTxtTool.h"

namespace vialmix {

/// A badge with the water scene's undos.
class UndoBtnCount final : public BoostTxtTool {
public:
    explicit UndoBtnCount(const theme::ToolButton& button)
        : BoostTxtTool(BoostType::undo, button) {}
};

} // namespace vialmix
