/*
 * Converts what the game and the driver report into a board for the rules and a text for failure
 * messages.
 */
#include "support/Snapshots.h"

#include <fmt/format.h>

namespace vialmix {

Board toBoard(const BoardSnapshot& snapshot) {
    Board board;
    for (const std::vector<int>& colours : snapshot.tubes) {
        Tube& tube = board.tubes.emplace_back();
        // Pushing keeps the snapshot's order, so the last colour listed ends on top.
        for (const int colour : colours) {
            tube.push(colour);
        }
    }
    return board;
}

std::string describe(const Screen& screen) {
    std::string text =
        fmt::format("scene: {}\nopen: {}\nbuttons:", screen.scene, fmt::join(screen.open, " "));
    for (const Screen::Control& button : screen.buttons) {
        text += " " + button.name;
    }
    text += "\ntexts:";
    for (const Screen::Label& label : screen.texts) {
        // Brackets show where each label begins and ends, since texts may contain spaces.
        text += " [" + label.text + "]";
    }
    return text;
}

} // namespace vialmix
