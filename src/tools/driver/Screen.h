#pragma once

#include <string>
#include <vector>

namespace vialmix {

/// What a player would see and could tap.
struct Screen {
    /// The tap area in window pixels; `x` and `y` are its top left corner.
    struct Control {
        std::string name;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };
    struct Label {
        /// Without colour markup.
        std::string text;
        bool fits = true;
    };

    /// "boot", "ball", "water" or "editor".
    std::string scene;
    /// The views and forms that are shown, bottom first.
    std::vector<std::string> open;
    /// Those that would answer a tap, containers aside.
    std::vector<Control> buttons;
    std::vector<Label> texts;
};

} // namespace vialmix
