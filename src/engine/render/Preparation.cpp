#include "engine/render/Preparation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshPainter.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectClip.h"

namespace vialmix {
namespace {

/// Each costs a look at its mesh, and a label's first look costs its shaping.
constexpr std::size_t kGraphicsInAFrame = 16;

/// A view opens from a small size, and a button may be pressed in, so a scale below one counts as
/// one: what is made ready is what the node shows at rest.
Vec2 restingScale(Vec2 scale) {
    const auto rest = [](float factor) {
        return std::abs(factor) < 1 ? std::copysign(1.0f, factor) : factor;
    };
    return {rest(scale.x), rest(scale.y)};
}

} // namespace

void Preparation::add(const std::vector<Handle<const Node>>& nodes) {
    for (const Handle<const Node>& node : nodes) {
        if (std::ranges::find(queue_, node) == queue_.end()) {
            queue_.push_back(node);
        }
    }
}

void Preparation::advance(const Transform& worldToPixels) {
    looked_ = 0;
    while (!queue_.empty()) {
        if (const Node* node = queue_.front().get()) {
            seen_ = 0;
            const Node* parent = node->parent();
            const Transform above =
                worldToPixels * (parent ? parent->worldTransform() : Transform{});
            if (!prepareTree(*node, above, std::nullopt)) {
                return;
            }
        }
        queue_.pop_front();
        finished_ = 0;
    }
}

bool Preparation::prepareTree(const Node& node, const Transform& aboveToPixels,
                              std::optional<Rect> inSight) {
    const Transform toPixels = aboveToPixels * node.localTransform(restingScale(node.scale()));
    // A clip counts for every graphic of its node, as in the drawing order.
    for (const auto& behaviour : node.behaviours()) {
        const auto* clip = dynamic_cast<const RectClip*>(behaviour.get());
        if (!clip || !clip->enabled()) {
            continue;
        }
        const Rect bounds = boundsOf(node.rect(), toPixels);
        if (inSight && !inSight->overlaps(bounds)) {
            return true;
        }
        inSight = inSight
                      ? Rect{glm::max(inSight->min, bounds.min), glm::min(inSight->max, bounds.max)}
                      : bounds;
        if (clip->sprite() &&
            !textures_.prepare(clip->sprite(),
                               resolutionOfMask(node.rect(), clip->sprite(), toPixels))) {
            return false;
        }
    }
    for (const auto& behaviour : node.behaviours()) {
        auto* visual = behaviour->enabled() ? dynamic_cast<Visual*>(behaviour.get()) : nullptr;
        Graphic* graphic = visual ? visual->asGraphic() : nullptr;
        if (graphic && !prepareGraphic(*graphic, toPixels, inSight)) {
            return false;
        }
    }
    for (const auto& child : node.children()) {
        if (child->active() && !prepareTree(*child, toPixels, inSight)) {
            return false;
        }
    }
    return true;
}

bool Preparation::prepareGraphic(Graphic& graphic, const Transform& toPixels,
                                 std::optional<Rect> inSight) {
    const std::size_t index = seen_++;
    if (index < finished_) {
        return true;
    }
    if (looked_ == kGraphicsInAFrame) {
        return false;
    }
    ++looked_;
    // As in drawing, a label far out of its clip's sight, such as a row of a long list, waits.
    const Rect box = graphic.node().rect();
    const Rect reach{box.min - box.height(), box.max + box.height()};
    const bool inView = !inSight || inSight->overlaps(boundsOf(reach, toPixels));
    finished_ = index + 1;
    if (!inView || graphic.alpha() <= 0) {
        return true;
    }
    const Mesh& mesh = graphic.mesh();
    for (std::size_t quad = 0; quad < mesh.quadCount(); ++quad) {
        const Paint& paint = mesh.paints[quad];
        const float resolution = resolutionOf(mesh.quad(quad), paint, toPixels);
        const bool ready = paint.glyph.font
                               ? textures_.prepare(paint.glyph, resolution)
                               : !paint.sprite || textures_.prepare(paint.sprite, resolution);
        if (!ready) {
            finished_ = index;
            return false;
        }
    }
    return true;
}

} // namespace vialmix
