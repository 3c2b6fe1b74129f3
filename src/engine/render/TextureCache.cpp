#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

#include "platform/Bitmap.h"

namespace vialmix {
namespace {

/// Video memory that what is no longer shown may take before all is thrown away.
constexpr std::size_t kSpareBytes = std::size_t{48} << 20;

// The bilinear filter is sharpest, and still smooth, when it shrinks by about two. Large pictures
// are soft backdrops, for which memory matters more.
constexpr float kMostShrinking = 2.3f;
constexpr float kMostShrinkingOfLarge = 1.7f;

/// Glyphs come in sizes that are a factor of the square root of two apart.
constexpr float kGlyphStepsPerOctave = 2;
/// Below this many pixels to the em, glyphs are kept one step larger to stay crisp between pixels.
constexpr float kSmallGlyph = 48;
constexpr float kSmallestGlyph = 8;
constexpr float kLargestGlyph = 256;

} // namespace

void TextureCache::beginFrame() {
    if (bytesOfOneFrame_ == 0) {
        bytesOfOneFrame_ = atlas_.bytes();
    }
    if (atlas_.bytes() > bytesOfOneFrame_ + kSpareBytes) {
        atlas_.clear();
        pictures_.clear();
        glyphs_.clear();
        white_ = {};
        bytesOfOneFrame_ = 0;
    }
}

int TextureCache::levelFor(const Sprite& sprite, float scale) {
    const float limit = Atlas::isLarge(sprite.size()) ? kMostShrinkingOfLarge : kMostShrinking;
    int level = 0;
    for (; level < kPictureLevels - 1 && scale * limit < 1; scale *= 2) {
        ++level;
    }
    return level;
}

Region TextureCache::find(const Sprite& sprite, float scale) {
    Picture& picture = pictures_[sprite.identity()];
    const int level = levelFor(sprite, scale);
    if (!picture.levels[level]) {
        picture.sprite = sprite;
        picture.levels[level] = load(sprite, level);
    }
    return *picture.levels[level];
}

Region TextureCache::load(const Sprite& sprite, int level) {
    const std::optional<Bitmap> bitmap = sprite.load(level);
    if (!bitmap) {
        return {};
    }
    return Atlas::isLarge(sprite.size()) ? atlas_.addAlone(*bitmap) : atlas_.addShared(*bitmap);
}

Region TextureCache::find(const Glyph& glyph, float pixelsPerEm) {
    const float wanted = std::clamp(pixelsPerEm, kSmallestGlyph, kLargestGlyph);
    const int step = static_cast<int>(std::ceil(std::log2(wanted) * kGlyphStepsPerOctave)) +
                     (wanted < kSmallGlyph ? 1 : 0);
    const auto [entry, isNew] = glyphs_.try_emplace({glyph, step});
    if (isNew) {
        const float size = std::exp2(static_cast<float>(step) / kGlyphStepsPerOctave);
        entry->second = atlas_.addShared(glyph.rasterise(size));
    }
    return entry->second;
}

Region TextureCache::white() {
    if (white_.texture == 0) {
        Bitmap dot({1, 1});
        dot.row(0)[0] = {255, 255, 255, 255};
        white_ = atlas_.addShared(dot);
    }
    return white_;
}

std::size_t TextureCache::GlyphKeyHash::operator()(const GlyphKey& key) const {
    return std::hash<const Font*>()(key.glyph.font) ^ (std::size_t{key.glyph.index} << 8) ^
           static_cast<std::size_t>(key.sizeStep);
}

} // namespace vialmix
