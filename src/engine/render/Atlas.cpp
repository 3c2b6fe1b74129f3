/*
 * Packs small bitmaps into shared square pages, gives large ones a texture of their own, and
 * answers with texture coordinates. Textures are made in `makeTexture`, which records them in
 * `textures_` and adds their size to `bytes_`; `remove` and `clear` undo both and drop the pages
 * concerned. `touch` stamps a texture with a frame number and `shrinkTo` deletes by those stamps,
 * so a texture that is drawn but not touched counts as unused. The OpenGL context must be current,
 * also for the destructor while textures remain.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <array>

#include <GLES2/gl2.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "platform/Bitmap.h"

namespace vialmix {
namespace {

/// Small enough that starting a page does not stall a frame where video memory is main memory.
constexpr int kPageSide = 1024;
// Leaves room for one pixel of padding on either side: 1022 + 2 just fills a page.
constexpr float kLongestSharedSide = kPageSide - 2;
constexpr float kLargestSharedArea = 600 * 600;

} // namespace

// The packer keeps pointers into `skyline` and into itself, so a page must never move; `pages_`
// therefore holds pointers to pages.
struct Atlas::Page {
    explicit Page(unsigned name) : texture(name) {
        stbrp_init_target(&packer, kPageSide, kPageSide, skyline.data(), kPageSide);
    }

    bool place(stbrp_rect& spot) { return stbrp_pack_rects(&packer, &spot, 1) != 0; }

    unsigned texture;
    stbrp_context packer{};
    std::array<stbrp_node, kPageSide> skyline{};
};

Atlas::Atlas() = default;

Atlas::~Atlas() {
    clear();
}

bool Atlas::isLarge(Vec2 size) {
    // 600 x 600 is still shared, while 1000 x 400 is large by its area of 400000.
    return std::max(size.x, size.y) > kLongestSharedSide || size.x * size.y > kLargestSharedArea;
}

Region Atlas::addShared(const Bitmap& bitmap) {
    const Vec2 size(bitmap.size().width, bitmap.size().height);
    if (isLarge(size)) {
        return addAlone(bitmap);
    }
    // The padding keeps the filter from blending in a neighbour.
    const Bitmap padded = bitmap.padded();
    stbrp_rect spot{.w = padded.size().width, .h = padded.size().height};
    auto page = std::ranges::find_if(pages_, [&](const auto& each) { return each->place(spot); });
    if (page == pages_.end()) {
        const unsigned texture = makeTexture(kPageSide, kPageSide, nullptr);
        page = pages_.insert(page, std::make_unique<Page>(texture));
        (*page)->place(spot);
    }
    glBindTexture(GL_TEXTURE_2D, (*page)->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot.x, spot.y, spot.w, spot.h, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.row(0));
    const float side = kPageSide;
    // Row 0 is the bitmap's top, so its bottom has the larger v and the extent runs backwards. A
    // 10 x 20 bitmap padded to 12 x 22 at (0, 0) gets origin (1, 21) / 1024 and extent (10, -20) /
    // 1024.
    return {(*page)->texture, Vec2(spot.x + 1, spot.y + spot.h - 1) / side,
            Vec2(size.x, -size.y) / side};
}

Region Atlas::addAlone(const Bitmap& bitmap) {
    const unsigned texture = makeTexture(bitmap.size().width, bitmap.size().height, bitmap.row(0));
    return {texture, {0, 1}, {1, -1}, true};
}

Region Atlas::addAloneEmpty(PixelSize size) {
    return {makeTexture(size.width, size.height, nullptr), {0, 1}, {1, -1}, true};
}

void Atlas::fillRows(const Region& region, const Bitmap& bitmap, int first, int count) {
    glBindTexture(GL_TEXTURE_2D, region.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, bitmap.size().width, count, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.row(first));
}

Region Atlas::addFrameCopy(int left, PixelSize size) {
    const unsigned texture = makeTexture(size.width, size.height, nullptr);
    // Writes to the texture that `makeTexture` left bound. The frame's first row is its bottom, so
    // this region is not flipped.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, left, 0, size.width, size.height, 0);
    return {texture, {0, 0}, {1, 1}, true};
}

void Atlas::clear() {
    for (const auto& [texture, usage] : textures_) {
        glDeleteTextures(1, &texture);
    }
    textures_.clear();
    pages_.clear();
    bytes_ = 0;
}

void Atlas::touch(unsigned texture, std::uint64_t frame) {
    if (const auto found = textures_.find(texture); found != textures_.end()) {
        found->second.lastDrawn = std::max(found->second.lastDrawn, frame);
    }
}

std::vector<unsigned> Atlas::shrinkTo(std::size_t bytes, std::uint64_t since) {
    std::vector<std::pair<std::uint64_t, unsigned>> unused;
    for (const auto& [texture, usage] : textures_) {
        if (usage.lastDrawn < since) {
            unused.emplace_back(usage.lastDrawn, texture);
        }
    }
    // Oldest stamp first. With 12 bytes held, a limit of 8 and three unused textures of 4, only
    // the first goes.
    std::ranges::sort(unused);
    std::vector<unsigned> removed;
    for (const auto& [lastDrawn, texture] : unused) {
        if (bytes_ <= bytes) {
            break;
        }
        remove(texture);
        removed.push_back(texture);
    }
    return removed;
}

std::size_t Atlas::bytesDrawnSince(std::uint64_t since) const {
    std::size_t sum = 0;
    for (const auto& [texture, usage] : textures_) {
        sum += usage.lastDrawn >= since ? usage.bytes : 0;
    }
    return sum;
}

void Atlas::remove(unsigned texture) {
    glDeleteTextures(1, &texture);
    bytes_ -= textures_.at(texture).bytes;
    textures_.erase(texture);
    // A page left behind would go on placing bitmaps in a deleted texture.
    std::erase_if(pages_, [texture](const auto& page) { return page->texture == texture; });
}

unsigned Atlas::makeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples sizes that are not powers of two only with clamped edges and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const std::size_t bytes = sizeof(Pixel) * width * height;
    // A new texture has stamp 0, so until it is touched it is among the first that `shrinkTo`
    // deletes.
    textures_[texture] = {bytes, 0};
    bytes_ += bytes;
    return texture;
}

} // namespace vialmix
