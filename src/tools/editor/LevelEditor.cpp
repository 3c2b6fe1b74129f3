/*
 * Builds the editor's scene and wires its buttons and inputs to the controller and the ball
 * painter. One node carries the controller, the ball pictures and the painter; the boards, bars,
 * picker, dialogs and notice are added under the root. While building, the functions store
 * pointers to their widgets in the controller, which uses them later to show its state. The
 * painter has to be attached before the mode bar and the colour picker, because both take it from
 * the controller.
 */
#include "tools/editor/LevelEditor.h"

#include "engine/widgets/InputField.h"
#include "rules/SafetyUtils.h"
#include "tools/editor/BallPainter.h"
#include "tools/editor/BottleSet.h"
#include "tools/editor/ColourPicker.h"
#include "tools/editor/EditorDialogs.h"
#include "tools/editor/EditorNotice.h"
#include "tools/editor/LvEditorCtr.h"
#include "tools/editor/LvEditorSpriteCtr.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

using theme::Tone;

/// A line of controls along the top or the bottom edge.
struct Bar {
    // Measured from the anchored edge: negative goes down from the top, positive goes up from the
    // bottom.
    float y;
    Vec2 anchor;

    // Only `x` and the width vary along a bar; height and edge are shared, so its controls line
    // up.
    Slot at(float x, float width = hud::kIconButtonSize.x) const {
        return {{x, y}, {width, hud::kIconButtonSize.y}, anchor};
    }
};

// The two bars at an edge lie 140 apart: 88 and 228 from it.
constexpr Bar kLevelBar{-88, Anchor::Top};
constexpr Bar kFileBar{-228, Anchor::Top};
constexpr Bar kBottleBar{228, Anchor::Bottom};
constexpr Bar kModeBar{88, Anchor::Bottom};
// Word buttons stand 256 or 257 apart (-385, -128, 128, 385), so this width leaves a gap of 11 or
// 12 between neighbours.
constexpr float kWordButtonWidth = 245;

// Both markers get the same place below the level title, at y = -88 - 42 = -130. The controller
// keeps just one of them active.
Node& addMarker(Node& root, const char* icon, const char* words, Color color) {
    Node& marker = theme::box(root, words, {{-146, kLevelBar.y - 42}, {240, 48}, Anchor::Top});
    theme::picture(marker, icon, {{-76, 0}, {40, 40}}, color);
    theme::label(marker, plainText(words), {{50, 0}, {196, 48}}, theme::kCaptionFont, color)
        .setAlign(HAlign::Left);
    return marker;
}

/// An input with the button that applies it, as Return does.
InputField& addEntry(Node& root, const Bar& bar, std::string name, const char* placeholder,
                     std::string buttonName, const char* icon, const Callback<>& apply) {
    InputField& input =
        theme::inputField(root, std::move(name), plainText(placeholder), bar.at(-328, 360));
    // The submitted text is dropped, since `apply` reads the input itself. That lets Return and
    // the button share one callback.
    input.submitted.connect(&input, [apply](const std::string&) { apply(); });
    theme::iconButton(root, std::move(buttonName), icon, bar.at(-72), Tone::Purple)
        .clicked.connect(apply);
    return input;
}

void addLevelBar(Node& root, LvEditorCtr& editor) {
    theme::iconButton(root, "LastLv", "icons/previous", kLevelBar.at(-444))
        .clicked.connect(&editor, [&editor] { editor.LastNextLv(-1); });
    theme::iconButton(root, "NextLv", "icons/next", kLevelBar.at(152))
        .clicked.connect(&editor, [&editor] { editor.LastNextLv(1); });
    // Centred between the two arrows: (-444 + 152) / 2 = -146. The text stays empty until a level
    // is loaded.
    editor.lvTxt = &theme::lightLabel(root, {}, {{-146, kLevelBar.y + 24}, {440, 88}, Anchor::Top},
                                      theme::kTitleFont)
                        .setWrap(false);
    editor.ybc = &addMarker(root, "icons/tick", "Saved", palette::kMist);
    editor.wbc = &addMarker(root, "icons/edit", "Unsaved", palette::kGold);

    theme::iconButton(root, "GoToGame", "icons/play", kLevelBar.at(304), Tone::Blue)
        .clicked.connect(&editor, &LvEditorCtr::GoToGame);
    theme::iconButton(root, "OpenSaveView", "icons/save", kLevelBar.at(444), Tone::Green)
        .clicked.connect(&editor, &LvEditorCtr::OpenSaveView);
}

/// Bonus levels always have four places to a bottle, so their time takes the size buttons' room.
void addFileBar(Node& root, LvEditorCtr& editor) {
    editor.lvInput = &addEntry(root, kFileBar, "lvInput", "Level", "InputLoad", "icons/search",
                               {&editor, &LvEditorCtr::InputLoad});
    // What the entry leaves free on the right: 504 wide around 262, so from 10 to 514.
    const Slot rest = kFileBar.at(262, 504);

    // The size row and the time box share one slot. `isBonus` is constant, so exactly one of them
    // is active for the editor's whole life.
    Node& sizes = theme::row(root, "sizes", rest).setActive(!editor.isBonus);
    // Returns the node rather than the button, because the controller hides the button of the size
    // in use.
    const auto addSize = [&](int places, void (LvEditorCtr::*change)()) {
        const std::string count = std::to_string(places);
        Button& button =
            theme::textButton(sizes, "ball" + count + "btn", "icons/ball", plainText("× " + count),
                              {{0, 0}, {240, rest.size.y}}, Tone::Indigo);
        button.clicked.connect(&editor, change);
        return &button.node();
    };
    editor.ball3btn = addSize(3, &LvEditorCtr::ChangeTo3);
    editor.ball4btn = addSize(4, &LvEditorCtr::ChangeTo4);
    editor.ball5btn = addSize(5, &LvEditorCtr::ChangeTo5);

    Node& time = theme::box(root, "time", rest).setActive(editor.isBonus);
    theme::picture(time, "icons/clock", {{-170, 0}, {84, 84}});
    editor.bonusTimeInput = &theme::inputField(time, "bonusTimeInput", plainText("Seconds"),
                                               {{66, 0}, {360, rest.size.y}});
    // Typing a time changes no ball, so this input has to mark the level unsaved itself.
    editor.bonusTimeInput->changed.connect(
        &editor, [&editor](const std::string&) { editor.isSaved = false; });
}

void addBottleBar(Node& root, LvEditorCtr& editor) {
    editor.bottleInput = &addEntry(root, kBottleBar, "bottleInput", "Bottles", "SetBottle",
                                   "icons/restart", {&editor, &LvEditorCtr::SetBottle});
    theme::textButton(root, "CutBottle", "icons/minus", plainText("Cut"),
                      kBottleBar.at(128, kWordButtonWidth))
        .clicked.connect(&editor, &LvEditorCtr::CutBottle);
    theme::textButton(root, "AddBottle", "icons/add_tube", plainText("Add"),
                      kBottleBar.at(385, kWordButtonWidth))
        .clicked.connect(&editor, &LvEditorCtr::AddBottle);
}

void addModeBar(Node& root, LvEditorCtr& editor) {
    // Returns the node so that the painter can keep the two buttons that end a mode.
    const auto add = [&root](float x, const char* name, const char* icon, const char* words,
                             Tone tone, Callback<> action) -> Node& {
        Button& button = theme::textButton(root, name, icon, plainText(words),
                                           kModeBar.at(x, kWordButtonWidth), tone);
        button.clicked.connect(std::move(action));
        return button.node();
    };
    // Copied into the callbacks below, so `editor.painter` must be set before this bar is built.
    BallPainter* painter = editor.painter;
    add(-385, "Dx", "icons/list", "Multi", Tone::Indigo, {painter, &BallPainter::Dx});
    add(-128, "Hw", "icons/swap", "Swap", Tone::Indigo, {painter, &BallPainter::Hw});
    add(128, "Flip", "icons/moves", "Flip", Tone::Indigo, {&editor, &LvEditorCtr::Flip});
    add(385, "One", "icons/drop", "One", Tone::Indigo, {&editor, &LvEditorCtr::One});
    // Each covers the button that started its mode.
    painter->XuanWan =
        &add(-385, "XuanWan", "icons/tick", "Done", Tone::Green, {painter, &BallPainter::DxWc});
    painter->QuXiao =
        &add(-128, "QuXiao", "icons/close", "Cancel", Tone::Red, {painter, &BallPainter::HwWc});
}

} // namespace

void addLevelEditor(Node& root, bool isBonus) {
    Node& node = root.add("editor");
    auto& editor =
        node.attach<LvEditorCtr>(EditorFiles({resources(), SafetyUtils::SecretKey()}), isBonus);
    // The bottle sets and the picker are built with these pictures, so they have to exist first.
    const auto& sprites = node.attach<LvEditorSpriteCtr>();
    editor.painter = &node.attach<BallPainter>();

    theme::background(root, skinPictures::background(0));
    // One set for each bottle size. All three are built up front, and the controller activates the
    // one that matches `ballCount`.
    editor.bottles_three = &BottleSet::build(root, 3, sprites);
    editor.bottles_four = &BottleSet::build(root, 4, sprites);
    editor.bottles_five = &BottleSet::build(root, 5, sprites);

    addLevelBar(root, editor);
    addFileBar(root, editor);
    addBottleBar(root, editor);
    addModeBar(root, editor);
    addColourPicker(root, *editor.painter, sprites);
    addEditorDialogs(root, editor);
    // Handlers that refuse something use this pointer, so it must be set before any of them runs.
    editor.notice = &EditorNotice::build(root);
}

} // namespace vialmix
