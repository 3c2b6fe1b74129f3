#include "engine/widgets/Button.h"

#include "engine/scene/Node.h"
#include "engine/widgets/TapArea.h"

namespace vialmix {

Button& Button::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) {
        interactableChanged.emit(interactable);
    }
    return *this;
}

Button& Button::markAsContainer() {
    container_ = true;
    return *this;
}

void Button::onWake() {
    if (!node().get<TapArea>()) {
        node().attach<TapArea>();
    }
}

void Button::onDisable() {
    armed_ = false;
    endPress();
}

void Button::onPress(Vec2) {
    armed_ = down_ = interactable_;
    if (down_) {
        pressed.emit();
    }
}

void Button::endPress() {
    if (std::exchange(down_, false)) {
        released.emit();
    }
}

void Button::onClick(Vec2) {
    if (armed_ && interactable_) {
        clicked.emit();
    }
}

} // namespace vialmix
