#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "platform/PixelSize.h"

namespace vialmix {

class Graphic;
class Material;

/// A rectangle of whole pixels from the bottom left of the window.
struct PixelArea {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;

    long long pixels() const { return static_cast<long long>(width) * height; }
    Rect rect() const { return {Vec2(left, bottom), Vec2(left + width, bottom + height)}; }
    bool operator==(const PixelArea&) const = default;
};

/// Parts of the window; none for all of it.
using Areas = std::optional<std::vector<PixelArea>>;

/// Of all of them together; the same pixel may count twice where they overlap.
long long pixelsIn(const std::vector<PixelArea>& areas);

/// All that decides the pixels of a graphic in a frame, but for what lies under it.
struct DrawnLook {
    const Graphic* graphic = nullptr;
    /// Different for every mesh ever built.
    std::uint64_t meshStamp = 0;
    Transform toPixels;
    float alpha = 1;
    /// Sums up its clips: their places, sizes and masks.
    std::uint64_t clip = 0;
    /// Its material, the values of its properties, and the map to the places that it reads.
    const Material* material = nullptr;
    std::uint64_t materialStamp = 0;
    Transform toPlace;
    /// Pixels that it may touch, with its smoothed edges; empty where it touches none.
    Rect reach;

    bool operator==(const DrawnLook&) const = default;
};

/// Tells which parts of the window a frame must draw, where the window still shows an earlier
/// frame: those that the graphics that changed since then touched, then or now. Each frame lists
/// what it draws, in order; a graphic whose look is the same as in the frame before, and which
/// keeps its place among the others, has the same pixels unless something that changed overlaps.
class Damage {
public:
    /// Areas beyond this many are merged: a frame draws its calls once for each.
    static constexpr std::size_t kMostAreas = 6;

    /// Starts listing a frame.
    void begin() { current_.clear(); }
    void add(const DrawnLook& look) { current_.push_back(look); }
    /// Ends the frame. `age` is how many frames ago the window showed what it holds now, or 0
    /// when it holds nothing known. Returns the areas to draw, or none when all must be.
    /// `everything` says that pixels changed that the looks do not show.
    std::optional<std::vector<PixelArea>> finish(PixelSize window, int age, bool everything);

private:
    /// What changed since the last frame; none for everything.
    Areas sinceLastFrame(PixelSize window) const;

    PixelSize window_;
    std::vector<DrawnLook> previous_;
    std::vector<DrawnLook> current_;
    /// What each of the last frames changed, the newest first.
    std::deque<Areas> history_;
};

/// Merges overlapping areas and those close enough that one costs less than two, then the
/// nearest until at most `most` remain. Each is clipped to the window; empty ones go.
std::vector<PixelArea> mergedAreas(const std::vector<Rect>& rects, PixelSize window,
                                   std::size_t most);

} // namespace vialmix
