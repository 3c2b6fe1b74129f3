#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/text/Glyph.h"
#include "platform/Bitmap.h"
#include "platform/PackedPicture.h"

namespace vialmix {

/// Puts pictures and glyphs into the atlas when they are first drawn, at a resolution that suits
/// their size on screen. Mipmaps would bleed between neighbours and be rebuilt with every addition.
class TextureCache {
public:
    TextureCache();

    /// Regions that no recent frame has drawn may end here, when too much has piled up.
    void beginFrame();

    /// `scale` is screen pixels for each pixel of the picture.
    Region find(const Sprite& sprite, float scale);
    Region find(const Glyph& glyph, float pixelsPerEm);
    Region white();
    /// Loads what `find` would give at that resolution, unless this frame has already unpacked or
    /// rasterised as much as it may. Returns whether it is ready. For what a coming screen shows.
    bool prepare(const Sprite& sprite, float scale);
    bool prepare(const Glyph& glyph, float pixelsPerEm);
    /// Has the levels of the picture that are loaded stay as if this frame drew them.
    void keep(const Sprite& sprite);
    /// The same for the glyph at the size that `find` would give, if it is there.
    void keep(const Glyph& glyph, float pixelsPerEm);
    /// Whether the picture is known to let nothing through: some level of it has been loaded, and
    /// has no pixel that is not opaque.
    bool isOpaque(const Sprite& sprite) const;
    /// Whether every picture and glyph of this frame was drawn at the resolution that it asked for.
    /// If not, the next frame should be drawn, and finer ones are made then.
    bool isSharp() const { return sharp_; }

private:
    struct Picture {
        /// Keeps the key alive.
        Sprite sprite;
        /// Each is read when it is first needed.
        std::array<std::optional<Region>, kPictureLevels> levels;
        bool opaque = false;
        /// The frame that last drew it from a coarser level than it wanted, or did not make it
        /// ready when asked; 0 for none.
        std::uint64_t putOff = 0;
    };
    struct GlyphKey {
        Glyph glyph;
        int sizeStep = 0;

        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    /// A level of a picture too large to upload in one frame, uploaded over several.
    struct Upload {
        const Sprite::Source* picture = nullptr;
        int level = 0;
        Bitmap bitmap;
        Region region;
        int rowsDone = 0;
    };

    static int levelFor(const Sprite& sprite, float scale);
    Region load(const Sprite& sprite, int level, bool& opaque);
    bool canUnpack(const Sprite& sprite, int level) const;
    /// As `canUnpack`, but one that alone is more than a frame may unpack waits for a frame after
    /// it was put off.
    bool mayUnpack(const Picture& picture, const Sprite& sprite, int level) const;
    const Region& loaded(Picture& picture, const Sprite& sprite, int level);
    /// Unpacks the level, at once, or over frames when it alone is more than a frame may upload.
    /// Returns whether it is all in.
    bool unpacked(Picture& picture, const Sprite& sprite, int level);
    /// Uploads as many rows of the level as the frame has room for.
    bool uploadedInParts(Picture& picture, const Sprite& sprite, int level);
    static std::size_t glyphPixels(const Glyph& glyph, int step);
    static int stepFor(float pixelsPerEm);
    bool canRasterise(const Glyph& glyph, int step) const;
    /// At that size step, rasterised if it is new.
    const Region& rasterised(const Glyph& glyph, int step);
    /// Notes that this frame draws it.
    Region drawn(const Region& region);
    /// Keeps it as if drawn for some frames to come.
    void keptAhead(const Region& region);
    /// Drops every region in those textures.
    void forget(const std::vector<unsigned>& textures);

    Atlas atlas_;
    std::unordered_map<const Sprite::Source*, Picture> pictures_;
    std::unordered_map<GlyphKey, Region, GlyphKeyHash> glyphs_;
    Region white_;
    std::optional<Upload> upload_;
    /// Frames begun.
    std::uint64_t frame_ = 0;
    std::size_t pixelsUnpacked_ = 0;
    std::size_t glyphPixels_ = 0;
    bool sharp_ = true;
};

} // namespace vialmix
