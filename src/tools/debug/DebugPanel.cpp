/*
 * Builds the debug switch and two rows of shortcuts on the overlay and stores pointers to them in
 * the DebugTools attached there. That component connects the clicks in its onStart without null
 * checks, so a button added to DebugButtons must also be built here.
 */
#include "tools/debug/DebugPanel.h"

#include "engine/widgets/CanvasGroup.h"
#include "tools/debug/DebugTools.h"
#include "tools/debug/Tray.h"

namespace vialmix {

void addDebugPanel(Node& overlay) {
    using theme::Tone;
    constexpr float kTrayY = 162;
    constexpr float kTileWidth = 195;

    auto& tools = overlay.attach<DebugTools>();
    tools.DebugSwitch = &theme::iconButton(overlay, "DebugSwitch", "icons/bolt", kDebugSwitch);

    const Tray tray(overlay, "DebugButtons", kTrayY, Anchor::Bottom);
    Node& upper = tray.addRow(0);
    Node& lower = tray.addRow(1);
    // The Tile is a temporary that holds references; the address kept is that of the button in the
    // row.
    const auto add = [](Node& row, const char* name, const char* icon, const char* word,
                        Tone tone = Tone::Purple) {
        return &Tile(row, name, icon, word, kTileWidth, tone).button;
    };
    DebugButtons& buttons = tools.DebugButtons;
    // The group sits on the plate, so hiding the shortcuts leaves the switch, a child of the
    // overlay, in place.
    buttons.group = &tray.plate.attach<CanvasGroup>();
    buttons.LastLevel = add(upper, "LastLevel", "icons/previous", "Previous");
    buttons.NextLevel = add(upper, "NextLevel", "icons/next", "Next");
    buttons.WinGame = add(upper, "WinGame", "icons/trophy", "Win");
    buttons.ChangeSkin = add(upper, "ChangeSkin", "icons/dice", "Skin");
    buttons.AddMoney = add(upper, "AddMoney", "icons/coin", "+1000");
    buttons.ShowReview = add(lower, "ShowReview", "icons/star", "Review");
    buttons.ShowEndScreen = add(lower, "ShowEndScreen", "icons/flag", "End screen");
    buttons.Flurry = add(lower, "Flurry", "icons/gift", "Full gift");
    buttons.Save = add(lower, "Save", "icons/save", "Save");
    buttons.ClearData = add(lower, "ClearData", "icons/trash", "Clear data", Tone::Red);
}

} // namespace vialmix
