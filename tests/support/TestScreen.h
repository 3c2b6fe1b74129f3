#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Engine.h"
#include "platform/Window.h"

namespace vialmix {

/// An offscreen window that draws the current engine.
class TestScreen {
public:
    explicit TestScreen(PixelSize size) : window_({.size = size, .offscreen = true}), size_(size) {
        engine().setCanvasSize(Viewport(size).canvasSize());
        engine().setWindowWidth(static_cast<float>(size.width) / Viewport(size).pixelsPerUnit());
    }

    /// Runs a frame and draws it, as often as it takes to unpack its pictures.
    const Bitmap& shoot() {
        engine().frame(1 / 60.0);
        do {
            renderer_.draw(engine(), size_);
        } while (!renderer_.isSharp());
        return frame_ = renderer_.readBack();
    }

    /// Runs and draws frames without reading them back.
    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine().frame(1 / 60.0);
            renderer_.draw(engine(), size_);
        }
    }

    /// The pixel of the last shot at a point of the canvas.
    Pixel at(Vec2 world) const {
        const Vec2 pixel = Viewport(size_).toPixel(world);
        return frame_.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    int drawCalls() const { return renderer_.drawCalls(); }
    bool isSharp() const { return renderer_.isSharp(); }

private:
    Window window_;
    Renderer renderer_;
    PixelSize size_;
    Bitmap frame_;
};

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << "rgb(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ")";
}

MATCHER_P(LooksLike, color, "") {
    const auto near = [](float shown, float wanted) { return std::abs(shown - wanted * 255) <= 6; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b);
}

} // namespace vialmix
