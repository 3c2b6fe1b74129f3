#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Text;

/// Scrolls a text once from right to left, then hides its own node.
class TopText : public Behaviour {
public:
    Text* txt = nullptr;

private:
    void onEnable() override;
    void onDisable() override;

    Tween scroll_;
};

} // namespace vialmix
