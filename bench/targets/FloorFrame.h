#pragma once

#include <functional>

#include "platform/PixelSize.h"

namespace vialmix {

class Window;

/// The cheapest frame that shows a whole window: a clear, one full-window quad of a texture
/// blended as the game blends its pictures, and the swap. Any frame of the game that fills the
/// window costs at least this much, so the game's frames are given as multiples of it.
class FloorFrame {
public:
    /// Uses the current context of `window`.
    FloorFrame(Window& window, PixelSize size);
    ~FloorFrame();
    FloorFrame(const FloorFrame&) = delete;
    FloorFrame& operator=(const FloorFrame&) = delete;

    /// Wall milliseconds of one such frame, until the driver has finished it.
    double draw();

private:
    Window& window_;
    PixelSize size_;
    unsigned program_ = 0;
    unsigned texture_ = 0;
    unsigned buffer_ = 0;
};

/// Wall milliseconds of `draw`, the window's swap, and the driver finishing both.
double wallTimeOfFrame(Window& window, const std::function<void()>& draw);

} // namespace vialmix
