#pragma once

#include <cstdlib>
#include <optional>

#include <GLES2/gl2.h>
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

    /// Draws the scene as it stands until it is sharp, then over garbage twice from the same
    /// textures: as the game draws it, and blending everything over a cleared window. Returns the
    /// number of pixels that differ.
    int pixelsUnlikeBlendingAll() {
        for (int frame = 0; frame < kMostFramesUntilSharp && (frame == 0 || !isSharp()); ++frame) {
            renderer_.draw(engine(), size_);
        }
        // Drawn once more, so that what the frames before found opaque is drawn as such.
        const Bitmap filled = drawnOverGarbage();
        renderer_.setOpaqueFill(false);
        const Bitmap blended = drawnOverGarbage();
        renderer_.setOpaqueFill(true);
        return differing(filled, blended);
    }

    /// What `compareWithPlainDrawing` found.
    struct Comparison {
        /// False where the game's frame was not yet sharp.
        bool compared = false;
        int differingPixels = 0;
        double drawnShare = 1;
    };

    /// Draws the scene as it stands over the last frame, as the game draws it where the window
    /// keeps its frame: only what changed, and opaque pictures without blending. Then, aside, in
    /// full and blending everything, over garbage, and compares every pixel. Both are drawn in
    /// textures of their own, so that the game's goes on from its last frame, and in the same
    /// kind of target: this driver draws a few pixels on the edges of polygons a step apart in a
    /// texture and in the window.
    Comparison compareWithPlainDrawing() {
        makeCanvases();
        glBindFramebuffer(GL_FRAMEBUFFER, gameCanvas_->framebuffer());
        renderer_.draw(engine(), size_, gameCanvasAge_);
        gameCanvasAge_ = 1;
        Comparison result{.drawnShare = renderer_.drawnShare()};
        if (renderer_.isSharp()) {
            const Bitmap shown = renderer_.readBack();
            glBindFramebuffer(GL_FRAMEBUFFER, plainCanvas_->framebuffer());
            renderer_.setOpaqueFill(false);
            result.differingPixels = differing(shown, drawnOverGarbage());
            renderer_.setOpaqueFill(true);
            result.compared = true;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return result;
    }

    int drawCalls() const { return renderer_.drawCalls(); }
    bool isSharp() const { return renderer_.isSharp(); }

private:
    static constexpr int kMostFramesUntilSharp = 12;

    int differing(const Bitmap& one, const Bitmap& other) const {
        int count = 0;
        for (int y = 0; y < size_.height; ++y) {
            for (int x = 0; x < size_.width; ++x) {
                count += one.at(x, y) == other.at(x, y) ? 0 : 1;
            }
        }
        return count;
    }

    /// A texture of the window's size to draw in, beside the window.
    class Canvas {
    public:
        explicit Canvas(PixelSize size) {
            glGenTextures(1, &texture_);
            glBindTexture(GL_TEXTURE_2D, texture_);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
            glGenFramebuffers(1, &framebuffer_);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_,
                                   0);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        ~Canvas() {
            glDeleteFramebuffers(1, &framebuffer_);
            glDeleteTextures(1, &texture_);
        }
        Canvas(const Canvas&) = delete;
        Canvas& operator=(const Canvas&) = delete;

        unsigned framebuffer() const { return framebuffer_; }

    private:
        unsigned texture_ = 0;
        unsigned framebuffer_ = 0;
    };

    void makeCanvases() {
        if (!gameCanvas_) {
            gameCanvas_.emplace(size_);
            plainCanvas_.emplace(size_);
        }
    }

    /// Over what no frame of the game shows, so that a pixel that a frame leaves alone differs.
    Bitmap drawnOverGarbage() {
        glClearColor(1, 0, 1, 0.5f);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer_.draw(engine(), size_);
        return renderer_.readBack();
    }

    Window window_;
    Renderer renderer_;
    /// Where the game's frames and the plain ones are drawn, apart from the window's.
    std::optional<Canvas> gameCanvas_;
    std::optional<Canvas> plainCanvas_;
    int gameCanvasAge_ = 0;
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
