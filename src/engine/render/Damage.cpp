#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace vialmix {
namespace {

/// Beyond this share of the window, one pass over all of it costs less than passes over parts,
/// which may overlap and each take the calls again.
constexpr double kMostShare = 0.9;
/// Pixels that drawing two areas as one may waste, which the calls of a second pass would cost.
constexpr long long kWasteAllowed = 64LL * 64;
/// Areas beyond which they are all drawn as one: merging them pair by pair would take longer.
constexpr std::size_t kMostToMerge = 64;
/// Frames whose changes are kept, for windows that hold frames older than the last.
constexpr std::size_t kAgesKept = 4;

PixelArea toArea(const Rect& rect, PixelSize window) {
    const auto clamped = [](float value, int most) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(most)));
    };
    const int left = clamped(std::floor(rect.min.x), window.width);
    const int bottom = clamped(std::floor(rect.min.y), window.height);
    const int right = clamped(std::ceil(rect.max.x), window.width);
    const int top = clamped(std::ceil(rect.max.y), window.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

/// The smallest area around both.
PixelArea around(const PixelArea& one, const PixelArea& other) {
    const int left = std::min(one.left, other.left);
    const int bottom = std::min(one.bottom, other.bottom);
    const int right = std::max(one.left + one.width, other.left + other.width);
    const int top = std::max(one.bottom + one.height, other.bottom + other.height);
    return {left, bottom, right - left, top - bottom};
}

/// What drawing both as one costs beyond drawing each.
long long wasteOf(const PixelArea& one, const PixelArea& other) {
    return around(one, other).pixels() - one.pixels() - other.pixels();
}

/// Merges every pair whose waste is allowed, until none is.
void mergeCheapPairs(std::vector<PixelArea>& areas) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t one = 0; one < areas.size() && !merged; ++one) {
            for (std::size_t other = one + 1; other < areas.size() && !merged; ++other) {
                if (wasteOf(areas[one], areas[other]) <= kWasteAllowed) {
                    areas[one] = around(areas[one], areas[other]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
                    merged = true;
                }
            }
        }
    }
}

/// Merges the pair that wastes least.
void mergeNearest(std::vector<PixelArea>& areas) {
    std::pair<std::size_t, std::size_t> best{0, 1};
    long long least = std::numeric_limits<long long>::max();
    for (std::size_t one = 0; one < areas.size(); ++one) {
        for (std::size_t other = one + 1; other < areas.size(); ++other) {
            if (const long long waste = wasteOf(areas[one], areas[other]); waste < least) {
                least = waste;
                best = {one, other};
            }
        }
    }
    areas[best.first] = around(areas[best.first], areas[best.second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best.second));
}

/// Merged, or none where they take so much of the window that it is drawn whole.
std::optional<std::vector<PixelArea>> worthDrawingApart(const std::vector<Rect>& rects,
                                                        PixelSize window) {
    std::vector<PixelArea> areas = mergedAreas(rects, window, Damage::kMostAreas);
    if (static_cast<double>(pixelsIn(areas)) > kMostShare * window.width * window.height) {
        return std::nullopt;
    }
    return areas;
}

} // namespace

long long pixelsIn(const std::vector<PixelArea>& areas) {
    long long pixels = 0;
    for (const PixelArea& area : areas) {
        pixels += area.pixels();
    }
    return pixels;
}

std::vector<PixelArea> mergedAreas(const std::vector<Rect>& rects, PixelSize window,
                                   std::size_t most) {
    std::vector<PixelArea> areas;
    for (const Rect& rect : rects) {
        if (const PixelArea area = toArea(rect, window); area.pixels() > 0) {
            areas.push_back(area);
        }
    }
    if (areas.size() > kMostToMerge) {
        const PixelArea first = areas.front();
        areas = {std::accumulate(areas.begin(), areas.end(), first, around)};
    }
    mergeCheapPairs(areas);
    while (areas.size() > std::max<std::size_t>(most, 1)) {
        mergeNearest(areas);
    }
    return areas;
}

Areas Damage::finish(PixelSize window, int age, bool everything) {
    Areas changed = everything || window != window_ ? std::nullopt : sinceLastFrame(window);
    window_ = window;
    previous_.swap(current_);
    history_.push_front(std::move(changed));
    if (history_.size() > kAgesKept) {
        history_.pop_back();
    }
    if (age <= 0 || static_cast<std::size_t>(age) > history_.size()) {
        return std::nullopt;
    }
    if (age == 1) {
        return history_.front();
    }
    // The window holds a frame older than the last: all that changed since must be drawn.
    std::vector<Rect> rects;
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(age); ++frame) {
        if (!history_[frame]) {
            return std::nullopt;
        }
        for (const PixelArea& area : *history_[frame]) {
            rects.push_back(area.rect());
        }
    }
    return worthDrawingApart(rects, window);
}

Areas Damage::sinceLastFrame(PixelSize window) const {
    std::unordered_map<const Graphic*, std::size_t> before;
    before.reserve(previous_.size());
    for (std::size_t index = 0; index < previous_.size(); ++index) {
        if (!before.emplace(previous_[index].graphic, index).second) {
            return std::nullopt;
        }
    }
    std::vector<Rect> rects;
    const auto touched = [&rects](const DrawnLook& look) {
        if (look.reach.width() > 0 && look.reach.height() > 0) {
            rects.push_back(look.reach);
        }
    };
    std::vector<bool> matched(previous_.size());
    std::optional<std::size_t> lastMatched;
    for (const DrawnLook& look : current_) {
        const auto found = before.find(look.graphic);
        if (found == before.end()) {
            touched(look);
            continue;
        }
        const std::size_t index = found->second;
        // A graphic drawn twice, or one that moved above or below others, would change the
        // pixels where they overlap: such frames are rare, and drawn whole.
        if (matched[index] || (lastMatched && index < *lastMatched)) {
            return std::nullopt;
        }
        matched[index] = true;
        lastMatched = index;
        if (look != previous_[index]) {
            touched(previous_[index]);
            touched(look);
        }
    }
    for (std::size_t index = 0; index < previous_.size(); ++index) {
        if (!matched[index]) {
            touched(previous_[index]);
        }
    }
    return worthDrawingApart(rects, window);
}

} // namespace vialmix
