/*
 * Lays out the shared tray and its tiles through the theme helpers; the structs keep references to
 * what was built, not the widgets themselves.
 */
#include "tools/debug/Tray.h"

#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

constexpr Vec2 kTraySize{1064, 312};
constexpr float kRowPitch = 140;
constexpr Vec2 kRowSize{1026, hud::kIconButtonSize.y};
constexpr float kWordFont = 30;

} // namespace

Tray::Tray(Node& parent, std::string name, float y, Vec2 anchor)
    : plate(theme::plate(parent, "ui/panel_dark", {{0, y}, kTraySize, anchor}).node()) {
    plate.setName(std::move(name)).get<Image>()->raycastTarget = true;
}

Node& Tray::addRow(int row) const {
    // Row 0 lies at 140 * 0.5 = 70 and row 1 at -70, either side of the plate's centre.
    return theme::row(plate, "row", {{0, kRowPitch * (0.5f - static_cast<float>(row))}, kRowSize});
}

// The caption is built on the button's node, so button must stay declared before caption.
Tile::Tile(Node& row, std::string name, const std::string& icon, const std::string& word,
           float width, theme::Tone tone)
    : button(theme::iconButton(row, std::move(name), icon, {{0, 0}, {width, kRowSize.y}}, tone)),
      caption(theme::lightLabel(button.node(), {}, {{0, -26}, {width - 20, 42}}, kWordFont)) {
    theme::place(theme::iconOf(button).node(), {{0, 26}, {58, 58}});
    caption.setWrap(false).setText(word);
}

} // namespace vialmix
