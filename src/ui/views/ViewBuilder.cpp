/*
 * Creates views as hidden, tagged sheets, which is how `ScreenDirectory` finds them, and fits
 * dialogs with a panel, a backdrop and a close button.
 */
#include "ui/views/ViewBuilder.h"

#include "engine/widgets/Button.h"
#include "ui/theme/Boxes.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {

AllViewTool& addView(Node& viewRoot, std::string name) {
    // Hidden before the tool is attached, so the view does not open while it is being built.
    Node& view = theme::sheet(viewRoot, std::move(name)).setTag(kScreenTag).setActive(false);
    return view.attach<AllViewTool>();
}

DialogView addDialogView(PlayScene& scene, std::string name, const Phrase& heading, Vec2 size,
                         std::string closeName) {
    return addDialogView(scene.viewRoot, std::move(name), heading, size, std::move(closeName));
}

DialogView addDialogView(Node& viewRoot, std::string name, const Phrase& heading, Vec2 size,
                         std::string closeName) {
    AllViewTool& tool = addView(viewRoot, std::move(name));
    const theme::Dialog dialog = theme::dialog(tool.node(), heading, size, std::move(closeName));
    // The opening and closing animations work on these two, so they are set before the view is
    // first shown.
    tool.bg = dialog.backdrop;
    tool.openActTran = dialog.panel;
    // A dialog may come without a close button.
    if (dialog.close) {
        dialog.close->clicked.connect(&tool, &AllViewTool::CloseBtn);
    }
    return {dialog, &tool.node(), &tool};
}

} // namespace vialmix
