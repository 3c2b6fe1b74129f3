#pragma once

#include <string>

#include "engine/input/PointerHandlers.h"
#include "engine/input/TextEntry.h"
#include "engine/scene/Signal.h"

namespace vialmix {

class Image;
class Text;

/// One line of text that the player edits after tapping it. Return and the back key end the
/// editing.
class InputField : public TextEntry, public TapHandler {
public:
    /// Gives `box` a label, a placeholder and a caret, `margin` away from its edges.
    static InputField& make(Node& box, Vec2 margin = {28, 8});

    InputField(Text& label, Text& placeholder, Image& caret)
        : label_(label), placeholder_(placeholder), caret_(caret) {}

    /// After every edit by the player.
    Signal<std::string> changed;
    /// Return was pressed.
    Signal<std::string> submitted;
    /// The editing ended, whichever way.
    Signal<std::string> editEnded;

    /// To style. The caret takes the label's colour.
    Text& label() const { return label_; }
    /// Shown while the field is empty and has no focus.
    Text& placeholder() const { return placeholder_; }

    const std::string& text() const { return text_; }
    /// Raises no signal.
    InputField& setText(std::string_view text);
    /// In code points; 64 by default.
    InputField& setCharacterLimit(int limit);
    InputField& setDigitsOnly(bool digitsOnly);

    void onText(std::string_view text) override;
    void onKey(std::string_view key) override;

private:
    void onClick(Vec2 point) override;
    void onFocusChanged() override;
    void onLayout() override;

    void insert(std::string_view text);
    void erase(std::size_t from, std::size_t to);
    void refresh();
    float caretX(std::size_t place) const;

    Text& label_;
    Text& placeholder_;
    Image& caret_;
    std::string text_;
    std::size_t place_ = 0; ///< Bytes before the caret.
    int characterLimit_ = 64;
    bool digitsOnly_ = false;
};

} // namespace vialmix
