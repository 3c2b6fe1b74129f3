#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/Handle.h"

namespace vialmix {

class Graphic;
class Node;

/// Makes ready the pictures and glyphs of what is about to be shown, such as a view as its opening
/// starts or the win view while the last pour runs, so that the frame that shows it has little
/// left to load. Each frame spends only what its own drawing left of the texture cache's budget.
class Preparation {
public:
    explicit Preparation(TextureCache& textures) : textures_(textures) {}

    /// A node and what it would show below it, whether it is shown yet or not. Those asked for
    /// first are made ready first.
    void add(const std::vector<Handle<const Node>>& nodes);
    /// Call after the frame's own graphics have found their textures and before anything is drawn,
    /// so that nothing goes into a page that the frame has already drawn from.
    void advance(const Transform& worldToPixels);
    bool isDone() const { return queue_.empty(); }

private:
    /// False when the frame ran out of its budget first.
    bool prepareTree(const Node& node, const Transform& toPixels, std::optional<Rect> inSight);
    bool prepareGraphic(Graphic& graphic, const Transform& toPixels, std::optional<Rect> inSight);

    TextureCache& textures_;
    std::deque<Handle<const Node>> queue_;
    /// Graphics of the first node in the queue that earlier frames finished, in tree order.
    std::size_t finished_ = 0;
    /// In this frame's walk.
    std::size_t seen_ = 0;
    std::size_t looked_ = 0;
};

} // namespace vialmix
