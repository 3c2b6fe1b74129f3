#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace vialmix {

class InputField;
class Text;

/// The toast in which the editor says why it did not do something. A new message replaces the last.
class EditorNotice : public Behaviour {
public:
    static EditorNotice& build(Node& parent);

    void show(const std::string& message);

    /// The number typed into `input`. Anything else is refused with a message about `what`.
    std::optional<int> numberIn(const InputField& input, std::string_view what, int least,
                                int most);

private:
    Text* text_ = nullptr;
};

} // namespace vialmix
