#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace vialmix {

class Text;

/// Shows the labels of one font size under its node, such as the captions of a row of tabs, at the
/// size of the one that had to shrink most, so that no caption is smaller than those beside it.
class EvenTextSize : public Behaviour {
public:
    explicit EvenTextSize(float fontSize) : fontSize_(fontSize) {}

private:
    void onUpdate(float dt) override;
    /// What the sizes were last made for: the texts and the language.
    std::string currentTexts() const;

    float fontSize_;
    std::vector<Handle<Text>> labels_;
    std::string madeFor_;
};

} // namespace vialmix
