#pragma once

#include "ui/theme/Buttons.h"
#include "ui/theme/HudLayout.h"

namespace vialmix {

// The look that the test buttons and the debug panel share.

/// The switches of the two trays, at the ends of the strip above the board.
inline constexpr Slot kTestSwitch{
    {-444, hud::kStrip.position.y}, hud::kIconButtonSize, Anchor::Top};
inline constexpr Slot kDebugSwitch{
    {444, hud::kStrip.position.y}, hud::kIconButtonSize, Anchor::Top};

/// A dark plate for two rows of buttons, which keeps taps from what lies under it.
struct Tray {
    /// Its centre lies `y` from `anchor`.
    Tray(Node& parent, std::string name, float y, Vec2 anchor);

    /// Row 0 is the upper one. It shares its width among its shown children.
    Node& addRow(int row) const;

    Node& plate;
};

/// A button with an icon over a word.
struct Tile {
    Tile(Node& row, std::string name, const std::string& icon, const std::string& word, float width,
         theme::Tone tone = theme::Tone::Purple);

    Button& button;
    Text& caption;
};

} // namespace vialmix
