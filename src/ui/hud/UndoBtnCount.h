#pragma once

#include "ui/hud/BoostTxtTool.h"

namespace vialmix {

/// The badge of the pipe game's undo button.
class UndoBtnCount final : public BoostTxtTool {
public:
    explicit UndoBtnCount(const theme::ToolButton& button)
        : BoostTxtTool(BoostType::undo, button) {}
};

} // namespace vialmix
