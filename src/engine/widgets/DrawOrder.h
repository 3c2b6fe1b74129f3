#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Handle.h"
#include "engine/widgets/DrawState.h"

namespace vialmix {

class Engine;
class Graphic;
class Node;
class PostProcess;

/// A shown graphic with what it inherits.
struct DrawItem : DrawState {
    Graphic* graphic = nullptr;

    /// No clip cuts that point of the canvas away.
    bool isUnclippedAt(Vec2 worldPoint) const;
    /// A tap at that point of the canvas stops here, unless something above has taken it.
    bool takesTapAt(Vec2 worldPoint) const;
};

/// The shown graphics from bottom to top, for drawing and for finding what a tap hits.
class DrawOrder {
public:
    /// Good until the tree next changes. The list is made again only after such a change; moving,
    /// scaling and recolouring are none.
    const std::vector<DrawItem>& items(const Engine& engine);

    /// The topmost graphic that takes a tap at that point of the canvas; none if there is none.
    const DrawItem* hit(const Engine& engine, Vec2 worldPoint);

    /// In tree order, as of the last call of `items`.
    const std::vector<const PostProcess*>& postProcesses() const { return postProcesses_; }

private:
    void collect(const Node& node, DrawState state);

    std::vector<DrawItem> items_;
    std::vector<const PostProcess*> postProcesses_;
    Handle<const Node> root_;
    std::uint64_t revision_ = 0;
};

} // namespace vialmix
