#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Button;

/// One cell of a page of the skin shop.
class ShopItem : public Behaviour {
public:
    /// The owned look, the locked cover and the marker of the skin in use.
    Node* unlock = nullptr;
    Node* lock_new = nullptr;
    Node* select = nullptr;
    Node* preview = nullptr;
    Button* button = nullptr;
};

} // namespace vialmix
