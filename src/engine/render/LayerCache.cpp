#include "engine/render/LayerCache.h"

#include <algorithm>
#include <span>
#include <utility>

#include <GLES2/gl2.h>

namespace vialmix {
namespace {

/// A copy of the window costs about as much as drawing a picture over all of it without
/// blending; below that the layers are drawn anew.
constexpr double kWindowsWorthKeeping = 1.5;
constexpr int kStillFramesFirst = 3;
/// Pixels kept around what the frames drew, for what moves a little further.
constexpr int kMargin = 32;

PixelArea wholeOf(PixelSize window) {
    return {0, 0, window.width, window.height};
}

} // namespace

LayerCache::~LayerCache() {
    release();
}

void LayerCache::release() {
    if (texture_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }
    framebuffer_ = 0;
    texture_ = 0;
    size_ = {};
    box_ = {};
    looks_.clear();
}

bool LayerCache::within(const PixelArea& box, const Areas& areas) const {
    if (box.pixels() == 0) {
        return false;
    }
    const auto inBox = [&box](const PixelArea& area) {
        return area.left >= box.left && area.bottom >= box.bottom &&
               area.left + area.width <= box.left + box.width &&
               area.bottom + area.height <= box.bottom + box.height;
    };
    return areas ? std::ranges::all_of(*areas, inBox) : inBox(wholeOf(window_));
}

bool LayerCache::beginFilling(PixelSize window) {
    looks_.clear();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnBefore_);
    // A texture is made anew only to grow: the memory of a large one that goes is not always
    // given back to the system.
    if (boxToFill_.width > size_.width || boxToFill_.height > size_.height) {
        const PixelSize size{std::max(boxToFill_.width, size_.width),
                             std::max(boxToFill_.height, size_.height)};
        release();
        size_ = size;
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Nearest, so that each pixel comes back exactly as it was drawn.
        for (const auto& [parameter, value] : {std::pair{GL_TEXTURE_MIN_FILTER, GL_NEAREST},
                                               {GL_TEXTURE_MAG_FILTER, GL_NEAREST},
                                               {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
                                               {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE}}) {
            glTexParameteri(GL_TEXTURE_2D, parameter, value);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnBefore_));
        release();
        return false;
    }
    // The window's pixels, moved so that the box starts at the texture's corner.
    window_ = window;
    glViewport(-boxToFill_.left, -boxToFill_.bottom, window.width, window.height);
    return true;
}

Region LayerCache::region() const {
    const Vec2 extent(static_cast<float>(box_.width) / static_cast<float>(size_.width),
                      static_cast<float>(box_.height) / static_cast<float>(size_.height));
    return {texture_, {0, 0}, extent, true};
}

void LayerCache::endFilling() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnBefore_));
    glViewport(0, 0, window_.width, window_.height);
    looks_ = std::exchange(toFill_, {});
    box_ = boxToFill_;
}

void LayerCache::plan(const Damage& damage, PixelSize window, std::size_t drawn,
                      const Areas& areas) {
    const std::size_t still = damage.stillBottom();
    const std::vector<DrawnLook>& looks = damage.looks();
    // A frame in which nothing changed, drawn again to sharpen it, tells nothing of what stands.
    if (still == looks.size()) {
        return;
    }
    stillFrames_ = still == stillBottom_ && window == window_ ? stillFrames_ + 1 : 0;
    stillBottom_ = still;
    window_ = window;
    if (stillFrames_ == 0) {
        drawnSince_.reset();
    }
    for (const PixelArea& area : areas ? *areas : std::vector{wholeOf(window)}) {
        drawnSince_ = drawnSince_ ? around(*drawnSince_, area) : area;
    }
    toFill_.clear();
    if (still == 0 || still == drawn || stillFrames_ < kStillFramesFirst || !drawnSince_) {
        return;
    }
    const Vec2 size(window.width, window.height);
    double pixels = 0;
    for (const DrawnLook& look : std::span(looks).first(still)) {
        const Vec2 from = glm::clamp(look.reach.min, Vec2(0), size);
        const Vec2 to = glm::clamp(look.reach.max, Vec2(0), size);
        pixels += std::max(to.x - from.x, 0.0f) * std::max(to.y - from.y, 0.0f);
    }
    if (pixels >= kWindowsWorthKeeping * size.x * size.y) {
        toFill_.assign(looks.begin(), looks.begin() + static_cast<std::ptrdiff_t>(still));
        const int left = std::max(drawnSince_->left - kMargin, 0);
        const int bottom = std::max(drawnSince_->bottom - kMargin, 0);
        const int right = std::min(drawnSince_->left + drawnSince_->width + kMargin, window.width);
        const int top =
            std::min(drawnSince_->bottom + drawnSince_->height + kMargin, window.height);
        boxToFill_ = {left, bottom, right - left, top - bottom};
    }
}

void LayerCache::endFrame(bool used) {
    // The texture of a large window is several megabytes.
    if (!used && toFill_.empty()) {
        release();
    }
}

} // namespace vialmix
