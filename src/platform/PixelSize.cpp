/*
 * Scales both sides by the tighter ratio: 400 by 200 in a room of 100 by 100 becomes 100 by 50.
 */
#include "platform/PixelSize.h"

#include <algorithm>
#include <cmath>

namespace vialmix {

PixelSize shrunkToFit(PixelSize size, PixelSize room) {
    if (size.empty() || room.empty() || (size.width <= room.width && size.height <= room.height)) {
        return size;
    }
    const double scale = std::min(static_cast<double>(room.width) / size.width,
                                  static_cast<double>(room.height) / size.height);
    const auto scaled = [scale](int length) {
        // At scale 0.1 a side of 2 would round down to 0.
        return std::max(1, static_cast<int>(std::floor(length * scale)));
    };
    return {scaled(size.width), scaled(size.height)};
}

} // namespace vialmix
