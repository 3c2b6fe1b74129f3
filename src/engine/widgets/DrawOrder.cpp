#include "engine/widgets/DrawOrder.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PostProcess.h"
#include "engine/widgets/RectClip.h"

namespace vialmix {

bool DrawItem::isUnclippedAt(Vec2 worldPoint) const {
    for (const RectClip* each = clip; each; each = each->outer()) {
        if (!each->node().containsWorldPoint(worldPoint)) {
            return false;
        }
    }
    return true;
}

bool DrawItem::takesTapAt(Vec2 worldPoint) const {
    return blocksRaycasts && graphic->raycastTarget &&
           graphic->node().containsWorldPoint(worldPoint) && isUnclippedAt(worldPoint) &&
           (!graphic->tapFilter || graphic->tapFilter(worldPoint));
}

const std::vector<DrawItem>& DrawOrder::items(const Engine& engine) {
    if (root_.get() != &engine.root() || revision_ != engine.treeRevision()) {
        root_ = &engine.root();
        revision_ = engine.treeRevision();
        items_.clear();
        postProcesses_.clear();
        collect(engine.root(), {});
        std::ranges::stable_sort(
            items_, {}, [](const DrawItem& item) { return std::pair(item.layer, item.sortOrder); });
    }
    return items_;
}

const DrawItem* DrawOrder::hit(const Engine& engine, Vec2 worldPoint) {
    const std::vector<DrawItem>& all = items(engine);
    const auto found = std::find_if(all.rbegin(), all.rend(), [worldPoint](const DrawItem& item) {
        return item.takesTapAt(worldPoint);
    });
    return found == all.rend() ? nullptr : &*found;
}

void DrawOrder::collect(const Node& node, DrawState state) {
    const std::size_t firstOwn = items_.size();
    for (const auto& behaviour : node.behaviours()) {
        auto* visual = behaviour->enabled() ? dynamic_cast<Visual*>(behaviour.get()) : nullptr;
        if (!visual) {
            continue;
        }
        visual->passDown(state);
        if (Graphic* graphic = visual->asGraphic()) {
            items_.push_back({state, graphic});
        } else if (const auto* pass = dynamic_cast<PostProcess*>(visual)) {
            postProcesses_.push_back(pass);
        }
    }
    // A canvas or a group also counts for a graphic that was attached before it.
    for (std::size_t own = firstOwn; own < items_.size(); ++own) {
        static_cast<DrawState&>(items_[own]) = state;
    }
    for (const auto& child : node.children()) {
        if (child->shown()) {
            collect(*child, state);
        }
    }
}

} // namespace vialmix
