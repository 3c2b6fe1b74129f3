#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

class Text;

/// The win view's line that tells how many coins are missing for the next skin.
class WinViewTipCtr : public Behaviour {
public:
    /// The tip that was enabled last.
    static inline Handle<WinViewTipCtr> instance;

    /// The line, which hides when nothing is missing.
    Node* g = nullptr;
    Text* jdTxt = nullptr;

    void Set() const;

private:
    void onEnable() override;
};

} // namespace vialmix
