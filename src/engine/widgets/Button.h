#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix {

/// Takes taps in its node's rectangle, with or without a picture. Scripts know it by the node's
/// name.
class Button : public Behaviour, public TapHandler {
public:
    Signal<> pressed;
    /// Follows every `pressed`, also when no click comes of it.
    Signal<> released;
    Signal<> clicked;
    Signal<bool> interactableChanged;

    bool interactable() const { return interactable_; }
    /// A button that is not interactable still keeps taps from what lies below it.
    Button& setInteractable(bool interactable);

    bool isContainer() const { return container_; }
    /// For a pipe or a bottle, which the driver does not list among the buttons.
    Button& markAsContainer();

private:
    void onWake() override;
    void onDisable() override;
    void onPress(Vec2 point) override;
    void onRelease(Vec2) override { endPress(); }
    void onClick(Vec2 point) override;
    void endPress();

    bool interactable_ = true;
    bool container_ = false;
    bool down_ = false;
    bool armed_ = false; ///< The last press came while it was interactable, and it stayed shown.
};

} // namespace vialmix
