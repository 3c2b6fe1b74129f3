#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix {

class Button;
class Text;

/// A button that shows one of several options and unfolds the list of them next to itself.
class Dropdown : public Behaviour {
public:
    /// Gives an entry of the list its look. It has the size of the drop-down and is a button
    /// already, named after its option.
    using EntryStyle = std::function<void(Node& entry, const std::string& option, bool chosen)>;

    /// `options` must not be empty.
    Dropdown(Button& opener, Text& caption, std::vector<std::string> options, EntryStyle style);

    /// The player chose another option.
    Signal<int> valueChanged;

    /// The index of the chosen option.
    int value() const { return value_; }
    /// Raises no signal.
    Dropdown& setValue(int value);

private:
    void onDisable() override { fold(); }
    void unfold();
    void buildList(Node& list);
    void fold();
    void choose(int value);

    Text& caption_;
    std::vector<std::string> options_;
    EntryStyle style_;
    int value_ = 0;
    Handle<Node> list_;
};

} // namespace vialmix
