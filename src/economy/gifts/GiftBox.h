#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// The large gift box of the prize views, with a lid that comes off.
struct GiftBox {
    static GiftBox build(Node& parent, Vec2 position);

    Node* hz = nullptr;
    /// The lid, and where it lies on the closed and on the open box.
    Node* hzTop = nullptr;
    Vec2 hzTopP{0, 0};
    Vec2 hzTopEnd{0, 0};

    /// Puts the lid back; an opening that is under way never completes.
    void close() const;
    /// Shows the box and lifts the lid.
    Tween open() const;
};

} // namespace vialmix
