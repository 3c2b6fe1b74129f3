#pragma once

#include <string>

namespace vialmix {

/// One thing that the player or the desktop did.
struct InputEvent {
    enum class Type {
        PointerDown, ///< The left mouse button or the first finger, at `x`, `y`.
        PointerMove,
        PointerUp,
        Wheel, ///< `wheel` notches with the pointer at `x`, `y`.
        Key,   ///< The key named `text` went down.
        Text,  ///< `text` was typed.
        FocusGained,
        FocusLost,
        Redraw, ///< The window was resized or uncovered.
        Quit,
    };

    Type type = Type::Redraw;
    /// Window pixels from the top left.
    float x = 0;
    float y = 0;
    /// Positive when the wheel turns away from the player.
    float wheel = 0;
    /// UTF-8 text, or a key's name in lower case: "a", "left", "backspace", "return", "back".
    std::string text;
};

/// The name of the back key, which is Escape on a keyboard.
inline constexpr const char* kBackKey = "back";

} // namespace vialmix
