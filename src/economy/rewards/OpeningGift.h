#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/theme/Slot.h"

namespace vialmix {

class CanvasGroup;
class Particles;

/// A gift that shakes, throws its lid and makes way for the prize. It is shut whenever it is shown
/// anew.
class OpeningGift : public Behaviour {
public:
    /// While shut it looks like "ui/gift" in the same slot.
    static OpeningGift& add(Node& parent, const Slot& slot);

    /// The gift has gone after a little more than a second.
    void open();

private:
    void onEnable() override;
    void onDisable() override { opening_.kill(); }

    /// Holds the box and the lid.
    CanvasGroup* parcel_ = nullptr;
    Node* lid_ = nullptr;
    Particles* confetti_ = nullptr;
    Tween opening_;
};

} // namespace vialmix
