#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// A behaviour that can hold the keyboard. While one does, no other behaviour sees a key.
class TextEntry : public Behaviour {
public:
    /// None while the keys belong to the game.
    static TextEntry* focused() { return focused_.get(); }

    bool hasFocus() const { return focused_ == this; }
    void focus();
    /// Also happens when the player presses elsewhere and when the node is hidden.
    void blur();

    /// `text` is UTF-8.
    virtual void onText(std::string_view text) = 0;
    virtual void onKey(std::string_view key) = 0;

protected:
    virtual void onFocusChanged() = 0;
    void onDisable() override { blur(); }

private:
    static inline Handle<TextEntry> focused_;
};

} // namespace vialmix
