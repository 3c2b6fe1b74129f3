#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "platform/PixelSize.h"

namespace vialmix {

class Bitmap;

/// Where a bitmap lies in video memory.
struct Region {
    /// The OpenGL name; 0 when there is nothing to draw.
    unsigned texture = 0;
    /// Texture coordinates of the bitmap's bottom left, and the way from there to its top right.
    Vec2 origin{0, 0};
    Vec2 extent{0, 0};
    /// The texture holds this bitmap only.
    bool alone = false;

    Vec2 at(Vec2 uv) const { return origin + extent * uv; }
};

/// Textures that many bitmaps share, so that they can be drawn in one call.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// Whether a bitmap of that many pixels would crowd a page.
    static bool isLarge(Vec2 size);

    Region addShared(const Bitmap& bitmap);
    Region addAlone(const Bitmap& bitmap);
    /// What has been drawn so far, from the bottom of the window and `left` pixels in.
    Region addFrameCopy(int left, PixelSize size);
    /// Ends every region.
    void clear();

    /// Video memory in use.
    std::size_t bytes() const { return bytes_; }

private:
    struct Page;

    unsigned makeTexture(int width, int height, const void* pixels);

    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<unsigned> textures_;
    std::size_t bytes_ = 0;
};

} // namespace vialmix
