/*
 * Cuts a quad, once mapped to pixels, down to what lies inside a series of half planes. Each clip
 * works on the corners the last one left, so assign must come first and sides may follow in any
 * number. Once nothing is left, further clips change nothing and the area is 0.
 */
#include "engine/render/Polygon.h"

#include <algorithm>

namespace vialmix {
namespace {

Vertex between(const Vertex& from, const Vertex& to, float t) {
    return {from.position + (to.position - from.position) * t, mix(from.color, to.color, t),
            from.uv + (to.uv - from.uv) * t, from.uv1 + (to.uv1 - from.uv1) * t};
}

} // namespace

std::array<HalfPlane, 4> sidesOf(const Rect& rect, const Transform& transform) {
    // A mirroring transform would turn both perpendiculars outwards; the sign turns them back.
    const float turn = transform.determinant() > 0 ? 1.0f : -1.0f;
    const Vec2 rightwards = Vec2(transform.yAxis.y, -transform.yAxis.x) * turn;
    const Vec2 upwards = Vec2(-transform.xAxis.y, transform.xAxis.x) * turn;
    const Vec2 low = transform.apply(rect.min);
    const Vec2 high = transform.apply(rect.max);
    return {{{rightwards, low}, {upwards, low}, {-rightwards, high}, {-upwards, high}}};
}

void Polygon::assign(std::span<const Vertex, kQuadVertices> quad, std::uint8_t outerEdges,
                     const Transform& transform) {
    for (count_ = 0; count_ < kQuadVertices; ++count_) {
        Corner& corner = corners_[count_];
        // Bit i marks the edge from corner i to the next: 5 marks edges 0 and 2.
        corner = {quad[count_], (outerEdges >> count_ & 1) != 0};
        corner.vertex.position = transform.apply(corner.vertex.position);
    }
}

void Polygon::clip(const HalfPlane& side) {
    const auto depthOf = [&](const Corner& corner) { return side.depthOf(corner.vertex.position); };
    if (std::ranges::none_of(corners(), [&](const Corner& each) { return depthOf(each) < 0; })) {
        return;
    }
    // Appending overwrites corners that the loop has yet to read, hence the copy.
    const auto whole = corners_;
    const std::size_t wholeCount = count_;
    count_ = 0;
    for (std::size_t i = 0; i < wholeCount; ++i) {
        const Corner& from = whole[i];
        const Corner& to = whole[(i + 1) % wholeCount];
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        const bool inside = fromDepth >= 0;
        if (inside) {
            append(from);
        }
        // The depths differ in sign here, so the divisor is never zero: from 3 to -1 cuts at 0.75.
        if (inside != (toDepth >= 0)) {
            const Vertex cut = between(from.vertex, to.vertex, fromDepth / (fromDepth - toDepth));
            // On the way out, the next edge runs along the cut and so becomes outline; on the way
            // in, it is the rest of the old edge.
            append({cut, inside || from.outerEdge});
        }
    }
}

float Polygon::signedArea() const {
    float twice = 0;
    for (std::size_t i = 2; i < count_; ++i) {
        const Vec2 a = corners_[i - 1].vertex.position - corners_[0].vertex.position;
        const Vec2 b = corners_[i].vertex.position - corners_[0].vertex.position;
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

void Polygon::append(const Corner& corner) {
    if (count_ < kMostCorners) {
        corners_[count_++] = corner;
    }
}

} // namespace vialmix
