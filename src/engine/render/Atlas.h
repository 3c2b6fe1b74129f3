#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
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
    /// A texture of its own whose pixels come later, by `fillRows`.
    Region addAloneEmpty(PixelSize size);
    /// Uploads `count` rows of the bitmap from `first` on, counted from its top, into a region of
    /// `addAloneEmpty` of the same size.
    static void fillRows(const Region& region, const Bitmap& bitmap, int first, int count);
    /// What has been drawn so far, from the bottom of the window and `left` pixels in.
    Region addFrameCopy(int left, PixelSize size);
    /// Ends every region.
    void clear();

    /// Notes that a frame, counted by the caller, draws from the texture. A later frame than any
    /// yet keeps it as if drawn until then.
    void touch(unsigned texture, std::uint64_t frame);
    /// Deletes the textures that no frame since `since` has drawn from, those drawn from longest
    /// ago first, until no more than `bytes` are left. A page goes with all its regions. Returns
    /// the names of the deleted textures.
    std::vector<unsigned> shrinkTo(std::size_t bytes, std::uint64_t since);

    /// Video memory in use.
    std::size_t bytes() const { return bytes_; }
    /// Of the textures that a frame since `since` has drawn from.
    std::size_t bytesDrawnSince(std::uint64_t since) const;

private:
    struct Page;
    struct Texture {
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
    };

    unsigned makeTexture(int width, int height, const void* pixels);
    void remove(unsigned texture);

    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<unsigned, Texture> textures_;
    std::size_t bytes_ = 0;
};

} // namespace vialmix
