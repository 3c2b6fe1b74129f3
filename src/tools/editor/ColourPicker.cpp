/*
 * Builds the picker's tray and ties its keys to the painter. The swatches, the bin and the typed
 * number all end in `BallPainter::SetBallCount`, and the cross in `closePicker`. The painter's
 * `SetCountView` and `ballInput` are set here, so this must run before the painter takes a tap or
 * a key.
 */
#include "tools/editor/ColourPicker.h"

#include "engine/widgets/GridLayout.h"
#include "engine/widgets/InputField.h"
#include "tools/editor/LvEditorSpriteCtr.h"
#include "tools/editor/SetBallViewClose.h"
#include "ui/theme/Theme.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {
namespace {

using theme::Tone;

constexpr Slot kTray{{0, 160}, {1064, 304}, Anchor::Bottom};
constexpr Slot kCell{{0, 0}, {126, 132}};
constexpr int kColumns = 8;

Button& addSwatch(Node& grid, int colour, const Sprite& ball) {
    Node& cell = theme::box(grid, "Colour" + std::to_string(colour), kCell);
    theme::picture(cell, ball.name(), {{0, 2}, {116, 116}});
    Node& key = theme::plate(cell, "ui/rounded", {{40, -42}, {44, 44}}, palette::kNight).node();
    // `at` throws for a colour without a key, so there can be no more than twelve ball sprites.
    theme::lightLabel(key, plainText(BallPainter::kColourKeys.at(colour - 1)), {{0, 0}, {44, 44}},
                      30);
    return theme::makeButton(cell);
}

} // namespace

void addColourPicker(Node& root, BallPainter& painter, const LvEditorSpriteCtr& sprites) {
    Node& tray = theme::panel(root, "SetCountView", kTray).setTag(kScreenTag).setActive(false);
    tray.attach<SetBallViewClose>(painter);
    painter.SetCountView = &tray;

    Node& grid = theme::sheet(tray, "Colours").setPosition({0, 6});
    // Twelve swatches, the bin, the input, the tick and the cross make 16 cells, or two rows of
    // eight. A row takes 8 * 126 + 7 * 2 = 1022 of the tray's 1064 units.
    grid.attach<GridLayout>(kCell.size, Vec2(2)).setColumns(kColumns).setAlignment(Anchor::Centre);
    const auto paintsWith = [&painter](Button& button, int colour) {
        // The colour is copied into the handler, since the loop's counter moves on. The painter is
        // held by reference and must outlive the handler.
        button.clicked.connect(&painter, [&painter, colour] { painter.SetBallCount(colour); });
    };
    for (int colour = 1; const Sprite& ball : sprites.ballSprites) {
        paintsWith(addSwatch(grid, colour, ball), colour);
        ++colour;
    }
    paintsWith(theme::iconButton(grid, "Colour0", "icons/trash", kCell, Tone::Indigo), 0);

    painter.ballInput = &theme::inputField(grid, "ballInput", plainText("No."), kCell);
    // Accepts whatever a signal passes, so that one handler serves both the input and the tick.
    const auto paintTyped = [&painter](auto&&...) { painter.SetBallCount(); };
    painter.ballInput->submitted.connect(&painter, paintTyped);
    theme::iconButton(grid, "SetBallCount", "icons/tick", kCell, Tone::Green)
        .clicked.connect(&painter, paintTyped);
    theme::iconButton(grid, "ClosePicker", "icons/close", kCell, Tone::Red)
        .clicked.connect(&painter, &BallPainter::closePicker);
}

} // namespace vialmix
