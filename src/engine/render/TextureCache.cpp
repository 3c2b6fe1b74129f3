#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <malloc.h>

#include "platform/Bitmap.h"

namespace vialmix {
namespace {

// Video memory holds what the frames of the last second drew, and at most this much besides. Beyond
// that, the textures drawn from longest ago are deleted, a page with all its regions at once, so
// that a long session stays within the same memory and nothing that is in sight is uploaded again.
constexpr std::size_t kSpareBytes = std::size_t{6} << 20;
constexpr std::uint64_t kRecentFrames = 60;
/// What is made ready for a coming screen stays as if drawn for this many frames more, since the
/// win view is made ready up to two seconds before it opens.
constexpr std::uint64_t kFramesPreparedAhead = 180;
constexpr int kLargestFromHeap = 256 << 10;
/// Unpacking a picture and uploading it takes about 12 ms for each million pixels here. Beyond this
/// many in a frame, pictures are drawn from a coarser level for a frame or more, so that a screen
/// that shows many new ones at once spreads them over several frames.
constexpr std::size_t kPixelsUnpackedInAFrame = std::size_t{1} << 20;
/// Rasterising glyphs takes about as long for each pixel as unpacking pictures does. Beyond this
/// many in a frame, glyphs are drawn from a size a quarter as large, or from one that is at hand,
/// for a frame or more, so that a view of new text spreads them over several frames too.
constexpr std::size_t kGlyphPixelsInAFrame = std::size_t{1} << 18;
/// Sizes of a glyph that may stand in for the one wanted, the nearest first.
constexpr std::array kStandInSteps{-1, 1, -2, 2, -3, -4};
constexpr int kQuarterSize = -4;
/// Frames between two looks at the memory.
constexpr std::uint64_t kFramesBetweenChecks = 30;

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

/// Of a picture halved `level` times.
std::size_t pixelsOf(const Sprite& sprite, int level) {
    const Vec2 size = sprite.size() / std::exp2(static_cast<float>(level));
    return static_cast<std::size_t>(size.x * size.y);
}

/// Pixels to the em of a glyph's size step.
float pixelsPerEmOf(int step) {
    return std::exp2(static_cast<float>(step) / kGlyphStepsPerOctave);
}

} // namespace

TextureCache::TextureCache() {
    // Where video memory is main memory the driver takes textures from malloc, and after the first
    // large block is freed it would take later ones from the heap, which then only grows as they
    // come and go. A fixed threshold gives each large block pages of its own, returned when freed.
    static const bool fixed = mallopt(M_MMAP_THRESHOLD, kLargestFromHeap) != 0;
    (void)fixed;
}

void TextureCache::beginFrame() {
    ++frame_;
    pixelsUnpacked_ = 0;
    glyphPixels_ = 0;
    sharp_ = true;
    if (frame_ % kFramesBetweenChecks != 0 || frame_ <= kRecentFrames) {
        return;
    }
    const std::uint64_t recent = frame_ - kRecentFrames;
    const std::size_t wanted = atlas_.bytesDrawnSince(recent) + kSpareBytes;
    if (atlas_.bytes() > wanted) {
        forget(atlas_.shrinkTo(wanted, recent));
        // What the driver freed with them lies amid the heap; give its pages back too.
        malloc_trim(0);
    }
}

void TextureCache::forget(const std::vector<unsigned>& textures) {
    const auto isGone = [&textures](const Region& region) {
        return std::ranges::find(textures, region.texture) != textures.end();
    };
    for (auto entry = pictures_.begin(); entry != pictures_.end();) {
        bool kept = false;
        for (std::optional<Region>& level : entry->second.levels) {
            if (level && isGone(*level)) {
                level.reset();
            }
            kept = kept || level.has_value();
        }
        entry = kept ? std::next(entry) : pictures_.erase(entry);
    }
    std::erase_if(glyphs_, [&](const auto& entry) { return isGone(entry.second); });
    if (upload_ && (isGone(upload_->region) || !pictures_.contains(upload_->picture))) {
        upload_.reset();
    }
    if (isGone(white_)) {
        white_ = {};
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
    const bool wasThere = picture.levels[level].has_value();
    if (!wasThere && !(mayUnpack(picture, sprite, level) && unpacked(picture, sprite, level))) {
        // The nearest coarser level stands in, or else the coarsest, which costs little.
        sharp_ = false;
        picture.putOff = frame_;
        for (int coarser = level + 1; coarser < kPictureLevels; ++coarser) {
            if (picture.levels[coarser]) {
                return drawn(*picture.levels[coarser]);
            }
        }
        return drawn(loaded(picture, sprite, kPictureLevels - 1));
    }
    // Only the level that is unpacked now ends the wait: a coarser copy of the same picture, drawn
    // before the finer one in each frame, would otherwise keep the finer one waiting for ever.
    if (!wasThere) {
        picture.putOff = 0;
    }
    return drawn(*picture.levels[level]);
}

bool TextureCache::mayUnpack(const Picture& picture, const Sprite& sprite, int level) const {
    // One that alone takes more than a frame may, such as a screen's backdrop, waits for a frame
    // after it was first put off, in which a stand-in was drawn or which was asked to make it
    // ready, so that the first frame of its screen does not carry it with all the rest. The first
    // frame of all has nothing in motion to keep smooth.
    const bool waited = frame_ == 1 || (picture.putOff != 0 && picture.putOff < frame_);
    return (waited || pixelsOf(sprite, level) <= kPixelsUnpackedInAFrame) &&
           canUnpack(sprite, level);
}

bool TextureCache::canUnpack(const Sprite& sprite, int level) const {
    return pixelsUnpacked_ == 0 ||
           pixelsUnpacked_ + pixelsOf(sprite, level) <= kPixelsUnpackedInAFrame;
}

bool TextureCache::unpacked(Picture& picture, const Sprite& sprite, int level) {
    if (frame_ == 1 || pixelsOf(sprite, level) <= kPixelsUnpackedInAFrame) {
        loaded(picture, sprite, level);
        return true;
    }
    return uploadedInParts(picture, sprite, level);
}

bool TextureCache::uploadedInParts(Picture& picture, const Sprite& sprite, int level) {
    // Uploading a screen's backdrop at once, at 1080x1920 some 10 MB, would take a frame of its
    // own; in rows it takes no more of a frame than the other pictures of its screen do.
    if (!upload_ || upload_->picture != sprite.identity() || upload_->level != level) {
        std::optional<Bitmap> bitmap = sprite.load(level);
        if (!bitmap) {
            picture.levels[level] = Region{};
            return true;
        }
        const Region region = atlas_.addAloneEmpty(bitmap->size());
        upload_ = Upload{sprite.identity(), level, std::move(*bitmap), region};
        picture.sprite = sprite;
    }
    const int width = upload_->bitmap.size().width;
    const int left = upload_->bitmap.size().height - upload_->rowsDone;
    const std::size_t room =
        kPixelsUnpackedInAFrame - std::min(pixelsUnpacked_, kPixelsUnpackedInAFrame);
    const int rows = std::clamp(static_cast<int>(room / width), 1, left);
    Atlas::fillRows(upload_->region, upload_->bitmap, upload_->rowsDone, rows);
    upload_->rowsDone += rows;
    pixelsUnpacked_ += static_cast<std::size_t>(rows) * width;
    drawn(upload_->region);
    if (rows < left) {
        return false;
    }
    picture.opaque = upload_->bitmap.isOpaque();
    picture.levels[level] = upload_->region;
    upload_.reset();
    return true;
}

const Region& TextureCache::loaded(Picture& picture, const Sprite& sprite, int level) {
    if (!picture.levels[level]) {
        picture.sprite = sprite;
        picture.levels[level] = load(sprite, level, picture.opaque);
        pixelsUnpacked_ += pixelsOf(sprite, level);
    }
    return *picture.levels[level];
}

Region TextureCache::load(const Sprite& sprite, int level, bool& opaque) {
    const std::optional<Bitmap> bitmap = sprite.load(level);
    if (!bitmap) {
        return {};
    }
    opaque = bitmap->isOpaque();
    return Atlas::isLarge(sprite.size()) ? atlas_.addAlone(*bitmap) : atlas_.addShared(*bitmap);
}

bool TextureCache::isOpaque(const Sprite& sprite) const {
    const auto found = pictures_.find(sprite.identity());
    return found != pictures_.end() && found->second.opaque;
}

bool TextureCache::prepare(const Sprite& sprite, float scale) {
    Picture& picture = pictures_[sprite.identity()];
    const int level = levelFor(sprite, scale);
    const bool wasThere = picture.levels[level].has_value();
    if (!wasThere && !(mayUnpack(picture, sprite, level) && unpacked(picture, sprite, level))) {
        // Screens ask as they begin to open, so the frame that asks is the first of a screen.
        picture.putOff = frame_;
        return false;
    }
    picture.putOff = 0;
    keptAhead(*picture.levels[level]);
    return true;
}

bool TextureCache::prepare(const Glyph& glyph, float pixelsPerEm) {
    const int step = stepFor(pixelsPerEm);
    if (!glyphs_.contains({glyph, step}) && !canRasterise(glyph, step)) {
        return false;
    }
    keptAhead(rasterised(glyph, step));
    return true;
}

void TextureCache::keep(const Sprite& sprite) {
    const auto found = sprite ? pictures_.find(sprite.identity()) : pictures_.end();
    if (found == pictures_.end()) {
        return;
    }
    for (const std::optional<Region>& level : found->second.levels) {
        if (level) {
            drawn(*level);
        }
    }
}

void TextureCache::keep(const Glyph& glyph, float pixelsPerEm) {
    if (const auto found = glyphs_.find({glyph, stepFor(pixelsPerEm)}); found != glyphs_.end()) {
        drawn(found->second);
    }
}

int TextureCache::stepFor(float pixelsPerEm) {
    const float wanted = std::clamp(pixelsPerEm, kSmallestGlyph, kLargestGlyph);
    return static_cast<int>(std::ceil(std::log2(wanted) * kGlyphStepsPerOctave)) +
           (wanted < kSmallGlyph ? 1 : 0);
}

bool TextureCache::canRasterise(const Glyph& glyph, int step) const {
    return glyphPixels_ == 0 || glyphPixels_ + glyphPixels(glyph, step) <= kGlyphPixelsInAFrame;
}

Region TextureCache::find(const Glyph& glyph, float pixelsPerEm) {
    const int step = stepFor(pixelsPerEm);
    if (const auto found = glyphs_.find({glyph, step}); found != glyphs_.end()) {
        return drawn(found->second);
    }
    if (!canRasterise(glyph, step)) {
        sharp_ = false;
        for (const int offset : kStandInSteps) {
            if (const auto found = glyphs_.find({glyph, step + offset}); found != glyphs_.end()) {
                return drawn(found->second);
            }
        }
        const int smallest = static_cast<int>(std::log2(kSmallestGlyph) * kGlyphStepsPerOctave);
        return drawn(rasterised(glyph, std::max(step + kQuarterSize, smallest)));
    }
    return drawn(rasterised(glyph, step));
}

std::size_t TextureCache::glyphPixels(const Glyph& glyph, int step) {
    const Vec2 size = glyph.box().size() * pixelsPerEmOf(step);
    return static_cast<std::size_t>(size.x * size.y);
}

const Region& TextureCache::rasterised(const Glyph& glyph, int step) {
    const auto [entry, isNew] = glyphs_.try_emplace({glyph, step});
    if (isNew) {
        entry->second = atlas_.addShared(glyph.rasterise(pixelsPerEmOf(step)));
        glyphPixels_ += glyphPixels(glyph, step);
    }
    return entry->second;
}

Region TextureCache::white() {
    if (white_.texture == 0) {
        Bitmap dot({1, 1});
        dot.row(0)[0] = {255, 255, 255, 255};
        white_ = atlas_.addShared(dot);
    }
    return drawn(white_);
}

Region TextureCache::drawn(const Region& region) {
    atlas_.touch(region.texture, frame_);
    return region;
}

void TextureCache::keptAhead(const Region& region) {
    atlas_.touch(region.texture, frame_ + kFramesPreparedAhead);
}

std::size_t TextureCache::GlyphKeyHash::operator()(const GlyphKey& key) const {
    return std::hash<const Font*>()(key.glyph.font) ^ (std::size_t{key.glyph.index} << 8) ^
           static_cast<std::size_t>(key.sizeStep);
}

} // namespace vialmix
