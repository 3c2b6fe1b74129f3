#pragma once

namespace vialmix {

/// The size of a window or a picture.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelSize&) const = default;
};

/// The largest size of the same shape as `size` that lies within `room`, or `size` itself when it
/// already does. It is never smaller than one pixel each way.
PixelSize shrunkToFit(PixelSize size, PixelSize room);

} // namespace vialmix
