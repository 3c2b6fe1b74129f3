#include "bottlewater/board/BottleShape.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "rules/Tube.h"

namespace vialmix::bottleShape {
namespace {

/// The right half of Assets/Art/bottlewater/shape.defs, from the bottom up.
constexpr std::array<Vec2, 9> kHalfOutline{{{42, -250},
                                            {66, -242},
                                            {74, -218},
                                            {74, 94},
                                            {68.7f, 128},
                                            {57, 152},
                                            {45.3f, 173},
                                            {40, 198},
                                            kLip}};
/// The surface of a full, upright bottle.
constexpr float kFullLevel = 112;
/// The depth of the water that runs over the lip.
constexpr float kFlowDepth = 13;
/// Steep enough for the shoulder to drain.
constexpr float kEmptyingTilt = 106;

/// Counter-clockwise.
using Outline = std::array<Vec2, 2 * kHalfOutline.size()>;

Vec2 turned(Vec2 point, float tilt) {
    const float sine = std::sin(glm::radians(tilt));
    const float cosine = std::cos(glm::radians(tilt));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

Outline outlineAt(float tilt) {
    Outline outline;
    for (std::size_t i = 0; i < kHalfOutline.size(); ++i) {
        const Vec2 point = kHalfOutline[i];
        outline[i] = turned(point, tilt);
        outline[outline.size() - 1 - i] = turned({-point.x, point.y}, tilt);
    }
    return outline;
}

struct Region {
    float area = 0;
    /// Its centre, times its area.
    Vec2 moment{0, 0};
};

/// Sums the triangles between each edge and a point of the surface, so the surface adds none.
Region regionBelow(const Outline& outline, float level) {
    const Vec2 apex{0, level};
    Region region;
    Vec2 previous = outline.back() - apex;
    for (const Vec2 corner : outline) {
        Vec2 from = previous;
        Vec2 to = previous = corner - apex;
        if (from.y >= 0 && to.y >= 0) {
            continue;
        }
        if (from.y > 0 || to.y > 0) {
            const Vec2 crossing = from + (to - from) * (from.y / (from.y - to.y));
            (from.y > 0 ? from : to) = crossing;
        }
        const float area = (from.x * to.y - from.y * to.x) / 2;
        region.area += area;
        region.moment += area * (apex + (from + to) / 3.0f);
    }
    return region;
}

float layerArea() {
    static const float area = regionBelow(outlineAt(0), kFullLevel).area / kTubeCapacity;
    return area;
}

/// The point between `low` and `high` at which `isPast` becomes true.
template <class Test>
float bisect(float low, float high, Test isPast) {
    constexpr int kHalvings = 16;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (isPast(middle) ? high : low) = middle;
    }
    return (low + high) / 2;
}

} // namespace

Pool poolOf(float layers, float tilt) {
    const Outline outline = outlineAt(tilt);
    const float reach = glm::length(kSize) / 2;
    const float level = bisect(-reach, reach, [&](float tried) {
        return regionBelow(outline, tried).area > layers * layerArea();
    });
    const Region region = regionBelow(outline, level);
    return {layers, level, region.area > 0 ? region.moment / region.area : Vec2(0, level)};
}

float layersHeldAt(float tilt) {
    const float toTheRight = -std::abs(tilt);
    const float level = turned(kLip, toTheRight).y + kFlowDepth;
    return regionBelow(outlineAt(toTheRight), level).area / layerArea();
}

float pouringTilt(int emptyPlaces) {
    const auto layers = static_cast<float>(kTubeCapacity - emptyPlaces);
    return bisect(0, kEmptyingTilt, [layers](float tilt) { return layersHeldAt(tilt) < layers; });
}

} // namespace vialmix::bottleShape
