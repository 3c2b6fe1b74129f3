#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "ui/theme/Slot.h"

namespace vialmix {

/// A grey gift that fills with colour from the bottom, to show the progress towards it.
class GiftCtrl : public Behaviour {
public:
    /// An empty gift that fills `slot`, which should be square.
    static GiftCtrl& build(Node& parent, const Slot& slot);

    Node* BlackGift = nullptr;
    Node* ColoredGift = nullptr;

    /// Fractions from 0 to 1. Only a full gift colours the bow.
    Tween ChangePercent(float from, float to, float duration) const;

private:
    void onWake() override;

    float _GiftHeight = 0;
};

} // namespace vialmix
