#pragma once

#include "engine/widgets/RectClip.h"

namespace vialmix {

/// Shows its subtree only through the alpha of a picture that is stretched over the node's
/// rectangle. The picture itself is not drawn. Of nested masks the innermost uses its picture; the
/// others clip to their rectangles.
class Mask : public RectClip {
public:
    Mask() = default;
    explicit Mask(Sprite sprite) { sprite_ = std::move(sprite); }

    Mask& setSprite(Sprite sprite) {
        setInherited(sprite_, std::move(sprite));
        return *this;
    }
};

} // namespace vialmix
