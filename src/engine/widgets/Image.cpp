/*
 * Builds the mesh of a picture, or of a plain colour, from the node's rectangle. buildMesh() first
 * finds the area the picture covers, then draws a clockwise sector, nine slices or a single quad.
 * The last two share addCropped(), which cuts each piece to the filled part without squeezing the
 * picture. Setters go through change(), so a mesh is rebuilt only after a real change.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/scene/Node.h"
#include "engine/widgets/Mirroring.h"

namespace vialmix {
namespace {

bool hasArea(Vec2 size) {
    return size.x > 0 && size.y > 0;
}

/// Where a hand of a clock, `turn` of the way round from the top, meets the edge of the picture.
Vec2 rimPoint(float turn) {
    // Dividing by the longer component pushes the hand out to the square's edge: an eighth of a
    // turn gives equal components and so the corner (1, 1).
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

} // namespace

Image& Image::setNativeSize() {
    if (hasArea(sprite_.size())) {
        // The rectangle is the node's size plus the span between its anchors, so that span is
        // taken off to make the rectangle itself match the picture.
        const Vec2 betweenAnchors = node().rect().size() - node().size();
        node().setSize(sprite_.size() - betweenAnchors);
    }
    return *this;
}

Image& Image::setFill(Fill fill, bool reversed) {
    change(fill_, fill);
    return with(fillReversed_, reversed);
}

Image& Image::setFillAmount(float amount) {
    // Written so that NaN, which fails the comparison, becomes 0 as negative amounts do.
    return with(fillAmount_, amount > 0 ? std::min(amount, 1.0f) : 0.0f);
}

void Image::buildMesh(Mesh& mesh) {
    const Rect area = pictureArea();
    if (!hasArea(area.size())) {
        return;
    }
    if (fill_ == Fill::Radial && fillAmount_ < 1) {
        addSector(mesh, area);
    } else if (borders_ && hasArea(sprite_.size())) {
        const Rect shown = filledPart(area);
        Rect sliced = area;
        if (keepEnd_ && fillsFromTheRight()) {
            // The sliced shape follows the fill but stays at least as wide as it is high, so the
            // end caps are not squashed. A bar 200 by 20 filled to 0.05 is sliced at a width of 20
            // and then cut to the 10 that show.
            sliced.min.x = std::min(shown.min.x, area.max.x - area.height());
        } else if (keepEnd_) {
            sliced.max.x = std::max(shown.max.x, area.min.x + area.height());
        }
        addSlices(mesh, sliced, shown);
    } else {
        addCropped(mesh, area, kWholePicture, filledPart(area), 0);
    }
}

Rect Image::pictureArea() const {
    const Rect rect = node().rect();
    if (!keepAspect_ || !hasArea(sprite_.size())) {
        return rect;
    }
    // The smaller scale fits both ways: a 50 by 50 picture in 200 by 100 has scales 4 and 2, and
    // is drawn 100 by 100.
    const Vec2 scale = rect.size() / sprite_.size();
    const Vec2 half = sprite_.size() * std::min(scale.x, scale.y) / 2.0f;
    return {rect.centre() - half, rect.centre() + half};
}

bool Image::fillsFromTheRight() const {
    if (fill_ != Fill::Horizontal) {
        return false;
    }
    // A bar in a mirrored place fills from where the reading starts.
    const Mirroring* mirroring = node().get<Mirroring>();
    // Reversing and mirroring cancel each other out.
    return fillReversed_ != (mirroring && mirroring->mirrored());
}

Rect Image::filledPart(const Rect& area) const {
    const int axis = fill_ == Fill::Vertical ? 1 : 0;
    // A width of 200 filled to 0.25 hides 150, taken from the end the fill has not reached.
    const float hidden = area.size()[axis] * (1 - fillAmount_);
    Rect part = area;
    if (fill_ == Fill::Horizontal ? fillsFromTheRight() : fillReversed_) {
        part.min[axis] += hidden;
    } else {
        part.max[axis] -= hidden;
    }
    return part;
}

void Image::addCropped(Mesh& mesh, const Rect& area, const Rect& uv, const Rect& shown,
                       float spriteScale) const {
    // Cells without width or height and cells beyond the fill stop here, which also keeps uvAt
    // from dividing by zero.
    const Rect part{glm::max(area.min, shown.min), glm::min(area.max, shown.max)};
    if (!hasArea(part.size())) {
        return;
    }
    const auto uvAt = [&](Vec2 point) {
        return uv.min + uv.size() * (point - area.min) / area.size();
    };
    // Only sides on the border of the shown part count as outer; seams between slices do not. The
    // exact comparison holds because min and max return one of their arguments unchanged.
    const int outerEdges =
        (part.max.y == shown.max.y ? kTopEdge : 0) | (part.max.x == shown.max.x ? kRightEdge : 0) |
        (part.min.y == shown.min.y ? kBottomEdge : 0) | (part.min.x == shown.min.x ? kLeftEdge : 0);
    mesh.add(makeQuad(part, color(), {uvAt(part.min), uvAt(part.max)}),
             {sprite_, {}, static_cast<std::uint8_t>(outerEdges), spriteScale});
}

void Image::addSlices(Mesh& mesh, const Rect& area, const Rect& shown) const {
    const Vec2 low(borders_->left, borders_->bottom);
    const Vec2 high(borders_->right, borders_->top);
    // How many times the two borders fit along each axis. Borders of 30 and 30 in a height of 40
    // give 0.67, and that one scale then applies to all four, so corners keep their proportions.
    const Vec2 room = area.size() / glm::max(low + high, Vec2(1, 1));
    const float scale = std::min({borderScale_, room.x, room.y});
    const std::array<Vec2, 4> cuts{area.min, area.min + low * scale, area.max - high * scale,
                                   area.max};
    const std::array<Vec2, 4> uvs{Vec2(0, 0), low / sprite_.size(), 1.0f - high / sprite_.size(),
                                  Vec2(1, 1)};
    for (std::size_t row = 0; row + 1 < cuts.size(); ++row) {
        for (std::size_t column = 0; column + 1 < cuts.size(); ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y},
                            {lines[column + 1].x, lines[row + 1].y}};
            };
            addCropped(mesh, cell(cuts), cell(uvs), shown, scale);
        }
    }
}

/// One triangle for each eighth of the turn, so that none reaches round a corner.
void Image::addSector(Mesh& mesh, const Rect& area) const {
    constexpr float kEighth = 0.125f;
    const float direction = fillReversed_ ? -1 : 1;
    const auto vertexAt = [&](Vec2 uv) { return Vertex{area.min + area.size() * uv, color(), uv}; };
    const Vertex centre = vertexAt({0.5f, 0.5f});
    // An amount of 0.3 gives triangles ending at 0.125, 0.25 and 0.3; an amount of 0 gives none.
    for (int eighth = 0; static_cast<float>(eighth) * kEighth < fillAmount_; ++eighth) {
        const float from = static_cast<float>(eighth) * kEighth;
        const float to = std::min(from + kEighth, fillAmount_);
        // The bottom edge is flagged only where the fill stops, since between triangles it is a
        // seam inside the picture.
        const std::uint8_t outerEdges = kRightEdge | (to == fillAmount_ ? kBottomEdge : 0);
        mesh.add({centre, vertexAt(rimPoint(from * direction)), vertexAt(rimPoint(to * direction)),
                  centre},
                 {sprite_, {}, outerEdges});
    }
}

} // namespace vialmix
