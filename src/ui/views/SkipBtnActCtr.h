#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// Slides the skip button in from the screen's edge each time it is shown.
class SkipBtnActCtr : public Behaviour {
public:
    Node* moveItem = nullptr;
    Vec2 oriP{0, 0};
    Vec2 endP{0, 0};
    float actTime = 0.5f;
    /// An A/B switch decides which of the two the item holds.
    Node* tipBtn = nullptr;
    Node* passBtn = nullptr;

private:
    void onEnable() override;
    void onDisable() override { slide_.kill(); }

    Tween slide_;
};

/// The hidden skip item at its place in the tool bar; this is `GameSenceViewCtr::passBtn`.
Node& addSkipButton(Node& parent);

} // namespace vialmix
