/*
 * Fits the canvas into a window by capping its width at the canvas ratio, then converts points
 * between pixels and canvas units about the centre.
 */
#include "engine/render/Viewport.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace vialmix {

Viewport::Viewport(PixelSize window) {
    size_.height = std::max(window.height, 1);
    const auto height = static_cast<float>(size_.height);
    // For a canvas half as wide as high, a 1600x1000 window gives width 500 and left 550.
    const int widest = static_cast<int>(height * kCanvasSize.x / kCanvasSize.y);
    size_.width = std::max(std::min(window.width, widest), 1);
    left_ = (window.width - size_.width) / 2;
    pixelsPerUnit_ = static_cast<float>(size_.width) / kCanvasSize.x;
    canvasSize_ = {kCanvasSize.x, height / pixelsPerUnit_};
}

Vec2 Viewport::toWorld(Vec2 pixel) const {
    // Pixel y grows downwards and world y upwards, hence the -1.
    return (pixel - centrePixel()) * Vec2(1, -1) / pixelsPerUnit_;
}

Vec2 Viewport::toPixel(Vec2 world) const {
    return centrePixel() + world * Vec2(1, -1) * pixelsPerUnit_;
}

Vec2 Viewport::centrePixel() const {
    return Vec2(left_, 0) + Vec2(size_.width, size_.height) / 2.0f;
}

} // namespace vialmix
