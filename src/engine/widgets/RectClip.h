#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/DrawState.h"
#include "engine/widgets/Visual.h"

namespace vialmix {

/// Hides, from the eye and from taps, whatever of its subtree leaves the node's rectangle.
class RectClip : public Visual {
public:
    /// The next clip above this one, as of the current drawing order.
    const RectClip* outer() const { return outer_; }
    /// The picture that narrows the rectangle further; none for a plain clip.
    const Sprite& sprite() const { return sprite_; }

    void passDown(DrawState& state) const override { outer_ = std::exchange(state.clip, this); }

protected:
    Sprite sprite_;

private:
    mutable const RectClip* outer_ = nullptr;
};

} // namespace vialmix
