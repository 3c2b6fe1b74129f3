/*
 * Builds the editor's five dialogs on one sheet and stores each view in its field of
 * `LvEditorCtr`. `addDialog` makes the common part, a heading, an icon and a message, and the
 * other functions add the buttons, which call the editor or close the dialog. The texts and
 * buttons of the save dialog are chosen from `isBonus` while it is built, so that flag must be set
 * beforehand and a later change does not reach them.
 */
#include "tools/editor/EditorDialogs.h"

#include "engine/widgets/Canvas.h"
#include "tools/editor/LvEditorCtr.h"
#include "ui/theme/Theme.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {
namespace {

using theme::Tone;

constexpr Vec2 kDialogSize{theme::kDialogWidth, 820};
// Paired choices stand 204 units to either side of the middle, and a single one takes the middle
// itself.
constexpr Slot kLeftChoice{{-204, 140}, theme::kHalfButton, Anchor::Bottom};
constexpr Slot kRightChoice{{204, 140}, theme::kHalfButton, Anchor::Bottom};
constexpr Slot kOnlyChoice{{0, 140}, theme::kWideButton, Anchor::Bottom};

struct Wording {
    const char* heading;
    const char* icon;
    const char* message;
};

// Leaves the dialog without choices of its own. The caller adds them to the returned `panel` and
// hands on `view`.
DialogView addDialog(Node& views, std::string name, const Wording& wording) {
    const DialogView dialog =
        addDialogView(views, std::move(name), plainText(wording.heading), kDialogSize);
    theme::medallion(*dialog.panel, wording.icon, {0, 170}, 220);
    theme::body(*dialog.panel, plainText(wording.message), {{0, -60}, {780, 200}});
    return dialog;
}

Node& addSaveView(Node& views, LvEditorCtr& editor) {
    const DialogView dialog = addDialog(
        views, "SaveView",
        {"Save level", "icons/save",
         editor.isBonus ? "A bonus level is saved as it is, without a check of its colours."
                        : "A question-mark level shows only the top ball of each bottle."});
    // One button serves both kinds of level, as each is saved with `Save(false)`. For a bonus
    // level it is the only choice and takes the wide middle slot.
    theme::textButton(*dialog.panel, "Save", "icons/save",
                      plainText(editor.isBonus ? "Save" : "Normal"),
                      editor.isBonus ? kOnlyChoice : kLeftChoice, Tone::Green)
        .clicked.connect(&editor, [&editor] { editor.Save(false); });
    if (!editor.isBonus) {
        theme::textButton(*dialog.panel, "SaveWh", "icons/help", plainText("Question"),
                          kRightChoice)
            .clicked.connect(&editor, [&editor] { editor.Save(true); });
    }
    return *dialog.view;
}

// The three notices differ only in their message and in what discarding does.
Node& addUnsavedView(Node& views, LvEditorCtr& editor, std::string name, const char* message,
                     std::string discardName, Callback<> discard) {
    const DialogView dialog =
        addDialog(views, std::move(name), {"Not saved", "icons/warning", message});
    theme::textButton(*dialog.panel, std::move(discardName), "icons/trash", plainText("Discard"),
                      kLeftChoice, Tone::Red)
        .clicked.connect(std::move(discard));
    // Leads to the save dialog instead of saving at once, because the choice between a normal and
    // a question-mark level is made there.
    theme::textButton(*dialog.panel, "OpenSaveView", "icons/save", plainText("Save"), kRightChoice,
                      Tone::Green)
        .clicked.connect(&editor, &LvEditorCtr::OpenSaveView);
    return *dialog.view;
}

Node& addFailedCheckView(Node& views) {
    const DialogView dialog =
        addDialog(views, "LvCheckFiled",
                  {"Check failed", "icons/warning",
                   "Every colour must fill exactly one bottle. Nothing was saved."});
    // There is nothing to decide here, so the button only closes the dialog and the edited level
    // stays as it is.
    theme::textButton(*dialog.panel, "okBtn", "icons/tick", plainText("OK"), kOnlyChoice)
        .clicked.connect(dialog.tool, &AllViewTool::CloseBtn);
    return *dialog.view;
}

} // namespace

void addEditorDialogs(Node& root, LvEditorCtr& editor) {
    Node& views = theme::sheet(root, "views");
    // One canvas on the `Views` layer carries all the dialogs.
    views.attach<Canvas>(Layer::Views);

    editor.SaveView = &addSaveView(views, editor);
    // The previous and the next level share one function and differ in the step, -1 or 1. Their
    // discard buttons also share a name, so a search by name must go by which of them can be
    // tapped.
    editor.SaveView_cut = &addUnsavedView(
        views, editor, "SaveView_cut", "Going to the previous level would lose your changes.",
        "LastNextLv_force", {&editor, [&editor] { editor.LastNextLv_force(-1); }});
    editor.SaveView_add = &addUnsavedView(
        views, editor, "SaveView_add", "Going to the next level would lose your changes.",
        "LastNextLv_force", {&editor, [&editor] { editor.LastNextLv_force(1); }});
    // Takes no step, unlike the two above, since the target is the typed level.
    editor.SaveView_load = &addUnsavedView(
        views, editor, "SaveView_load", "Loading the typed level would lose your changes.",
        "InputLoad_force", {&editor, &LvEditorCtr::InputLoad_force});
    editor.LvCheckFiled = &addFailedCheckView(views);
}

} // namespace vialmix
