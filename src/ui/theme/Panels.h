#pragma once

#include <string>

#include "core/localisation/Phrase.h"
#include "ui/theme/Slot.h"

namespace vialmix {
class Button;
class Image;
} // namespace vialmix

namespace vialmix::theme {

/// The usual width of a dialog.
inline constexpr float kDialogWidth = 900;

/// Dims all that lies under `parent` and swallows its taps.
Image& backdrop(Node& parent);

/// The pale plate with a lip on which a view's parts sit.
Node& panel(Node& parent, std::string name, const Slot& slot);

/// A title ribbon across the top edge of `panel`. It covers the top 90 units.
Text& ribbon(Node& panel, const Phrase& heading);

struct Dialog {
    Image* backdrop = nullptr;
    /// The parent for the dialog's content, and the node to pop in.
    Node* panel = nullptr;
    Text* title = nullptr;
    /// Absent unless a name was given for it.
    Button* close = nullptr;
};

/// Fills `view`, which covers the canvas, with a backdrop and a titled panel. Content keeps 110
/// units clear of the panel's top and 50 of its other edges.
Dialog dialog(Node& view, const Phrase& heading, Vec2 size, std::string closeName = {});

/// A sunken area of a panel, for a cell or a group of parts.
Image& card(Node& parent, std::string name, const Slot& slot);

/// A dark plate with a message, readable over anything. It takes no taps.
struct Toast {
    Node* root = nullptr;
    Text* text = nullptr;
};

Toast toast(Node& parent, std::string name, const Phrase& message,
            const Slot& slot = {{0, 0}, {880, 150}});

/// The notice that tells why something did not happen, such as a feature that is still locked: a
/// toast with a picture on its left end. It takes no taps. Its place on the play screen is the
/// strip under the feature row, which no container covers.
struct Flag {
    Node* root = nullptr;
    Image* icon = nullptr;
    Text* text = nullptr;

    /// An empty `picture` shows none and gives the message the whole width. A number in the
    /// message stays on the line of the word before it.
    void say(const std::string& message, const std::string& picture) const;
};

Flag flag(Node& parent, std::string name, const Slot& slot);

/// A dark pill with a picture on its left end and a number: coins, stamina, time.
struct Pill {
    Node* root = nullptr;
    Image* icon = nullptr;
    Text* amount = nullptr;
};

Pill pill(Node& parent, std::string name, const std::string& icon, const Slot& slot);
Pill coinPill(Node& parent, std::string name, const Slot& slot);

} // namespace vialmix::theme
