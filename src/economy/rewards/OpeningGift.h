#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class CanvasGroup;
class Particles;

/// A gift that shakes, throws its lid and makes way for the prize. It is shut whenever it is shown
/// anew.
class OpeningGift : public Behaviour {
public:
    /// Holds the box and the lid.
    CanvasGroup* parcel = nullptr;
    Node* lid = nullptr;
    Particles* confetti = nullptr;

    /// The gift has gone after a little more than a second.
    void open();

private:
    void onEnable() override;
    void onDisable() override { opening_.kill(); }

    Tween opening_;
};

} // namespace vialmix
