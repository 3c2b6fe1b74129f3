#pragma once

#include <string>
#include <vector>

#include "core/localisation/Phrase.h"
#include "ui/theme/Slot.h"

namespace vialmix {
class Button;
class Dropdown;
class Image;
class InputField;
class ScrollView;
} // namespace vialmix

namespace vialmix::theme {

/// A raised card with an icon and words, which leave `rightRoom` free for what the row offers.
Button& listRow(Node& parent, std::string name, const std::string& icon, const Phrase& phrase,
                const Slot& slot, float rightRoom);

/// A row of a settings list. The whole row is the button; its owner shows the state.
struct ToggleRow {
    Button* button = nullptr;
    /// The two pictures of the switch.
    Node* on = nullptr;
    Node* off = nullptr;

    void show(bool isOn) const;
};

ToggleRow toggleRow(Node& parent, std::string name, const std::string& icon, const Phrase& phrase,
                    const Slot& slot);

/// A row of a settings list that leads somewhere else.
Button& menuRow(Node& parent, std::string name, const std::string& icon, const Phrase& phrase,
                const Slot& slot);

struct Tab {
    std::string name;
    std::string icon;
    /// Empty for a tab that shows only its icon.
    Phrase phrase = {};
};

struct Tabs {
    std::vector<Button*> buttons;

    /// Lights that tab, counted from 0, and dims the others.
    void select(int index) const;
};

/// The first tab starts lit.
Tabs tabs(Node& parent, const std::vector<Tab>& entries, const Slot& slot);

struct ProgressBar {
    Node* root = nullptr;
    /// Its fill amount is the progress; it starts empty.
    Image* fill = nullptr;
    /// Over the middle of the bar; it starts blank.
    Text* text = nullptr;
};

/// Looks best 56 units high.
ProgressBar progressBar(Node& parent, std::string name, const Slot& slot);

struct ScrollList {
    ScrollView* view = nullptr;
    /// The parent for the cells. It places and sizes them, and grows with them.
    Node* content = nullptr;
};

/// Scrolls up and down through as many columns of cells as fit the slot.
ScrollList scrollList(Node& parent, std::string name, const Slot& slot, Vec2 cellSize,
                      float spacing = 16);

InputField& inputField(Node& parent, std::string name, const Phrase& placeholder, const Slot& slot);

Dropdown& dropdown(Node& parent, std::string name, std::vector<std::string> options,
                   const Slot& slot);

} // namespace vialmix::theme
