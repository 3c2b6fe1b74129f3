#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

/// Where a part sits in its parent, in canvas units: its centre lies `position` from `anchor`.
struct Slot {
    Vec2 position{0, 0};
    Vec2 size{0, 0};
    Vec2 anchor = Anchor::Centre;
};

} // namespace vialmix
