#pragma once

namespace vialmix {

/// The size of a window or a picture.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelSize&) const = default;
};

} // namespace vialmix
