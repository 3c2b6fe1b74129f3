#include "engine/render/LayerCache.h"

#include <algorithm>
#include <span>
#include <utility>

#include <GLES2/gl2.h>

namespace vialmix {
namespace {

/// Two seconds of frames: the texture of a large window is several megabytes.
constexpr int kIdleFramesKept = 120;
/// A copy of the window costs about as much as drawing a picture over all of it without
/// blending; below that the layers are drawn anew.
constexpr double kWindowsWorthKeeping = 1.5;
constexpr int kStillFramesFirst = 3;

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
    looks_.clear();
}

bool LayerCache::beginFilling(PixelSize window) {
    looks_.clear();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnBefore_);
    if (window != size_) {
        release();
        size_ = window;
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Nearest, so that each pixel comes back exactly as it was drawn.
        for (const auto& [parameter, value] : {std::pair{GL_TEXTURE_MIN_FILTER, GL_NEAREST},
                                               {GL_TEXTURE_MAG_FILTER, GL_NEAREST},
                                               {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
                                               {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE}}) {
            glTexParameteri(GL_TEXTURE_2D, parameter, value);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, window.width, window.height, 0, GL_RGBA,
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
    return true;
}

void LayerCache::endFilling() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnBefore_));
    looks_ = std::exchange(toFill_, {});
}

void LayerCache::plan(const Damage& damage, PixelSize window, std::size_t drawn) {
    const std::size_t still = damage.stillBottom();
    const std::vector<DrawnLook>& looks = damage.looks();
    // A frame in which nothing changed, drawn again to sharpen it, tells nothing of what stands.
    if (still == looks.size()) {
        return;
    }
    stillFrames_ = still == stillBottom_ ? stillFrames_ + 1 : 0;
    stillBottom_ = still;
    toFill_.clear();
    if (still == 0 || still == drawn || stillFrames_ < kStillFramesFirst) {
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
    }
}

void LayerCache::endFrame(bool used) {
    idleFrames_ = used ? 0 : idleFrames_ + 1;
    if (idleFrames_ > kIdleFramesKept && texture_ != 0) {
        release();
    }
}

} // namespace vialmix
