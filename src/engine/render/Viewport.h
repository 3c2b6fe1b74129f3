#pragma once

#include "engine/math/Geometry.h"
#include "platform/PixelSize.h"

namespace vialmix {

/// Where the canvas lies in a window: a taller window extends it, a wider one is letterboxed.
class Viewport {
public:
    explicit Viewport(PixelSize window);

    /// For `Engine::setCanvasSize`.
    Vec2 canvasSize() const { return canvasSize_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// The pixels that the canvas covers, and how many lie to the left of them.
    PixelSize size() const { return size_; }
    int left() const { return left_; }

    /// Between the canvas and window pixels from the top left.
    Vec2 toWorld(Vec2 pixel) const;
    Vec2 toPixel(Vec2 world) const;

private:
    Vec2 centrePixel() const;

    PixelSize size_;
    int left_ = 0;
    float pixelsPerUnit_ = 1;
    Vec2 canvasSize_;
};

} // namespace vialmix
