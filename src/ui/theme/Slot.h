#pragma once

#include "engine/math/Geometry.h"

namespace vialmix {

/// Points of a parent's rectangle, as fractions of it.
namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};
} // namespace anchor

/// Where a part sits in its parent, in canvas units: its centre lies `position` from `anchor`.
struct Slot {
    Vec2 position{0, 0};
    Vec2 size{0, 0};
    Vec2 anchor = anchor::kCentre;
};

} // namespace vialmix
