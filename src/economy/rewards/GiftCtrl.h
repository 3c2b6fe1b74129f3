#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// A grey gift that fills with colour from the bottom.
class GiftCtrl : public Behaviour {
public:
    Node* BlackGift = nullptr;
    /// Clips the coloured picture; its pivot is on its bottom edge.
    Node* ColoredGift = nullptr;

    /// Jumps to the share `from` and grows to `to`, both from 0 to 1.
    Tween ChangePercent(float from, float to, float duration);

private:
    void onWake() override { _GiftHeight = BlackGift->rect().height(); }

    float _GiftHeight = 0;
};

} // namespace vialmix
