#pragma once

#include <string>

#include "ui/game/PlayScene.h"
#include "ui/theme/Panels.h"
#include "ui/views/AllViewTool.h"

namespace vialmix {

/// A hidden, empty toggled view that covers the canvas. `name` is that of its field in the holder.
/// Set the tool's `openActTran`, or clear its `isNeedOpenAct`.
AllViewTool& addView(Node& viewRoot, std::string name);

struct DialogView : theme::Dialog {
    Node* view = nullptr;
    AllViewTool* tool = nullptr;
};

/// A hidden toggled view with a backdrop and a titled panel that pops in. Its close button, which
/// is left out when `closeName` is empty, and the back key close it.
DialogView addDialogView(PlayScene& scene, std::string name, const Phrase& heading, Vec2 size,
                         std::string closeName = "CloseBtn");
DialogView addDialogView(Node& viewRoot, std::string name, const Phrase& heading, Vec2 size,
                         std::string closeName = "CloseBtn");

} // namespace vialmix
