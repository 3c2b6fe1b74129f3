#pragma once

#include <optional>

#include "engine/widgets/DrawState.h"
#include "engine/widgets/Visual.h"

namespace vialmix {

/// Lifts its subtree out of the tree's order: graphics are drawn by layer, then by sort order, then
/// in tree order. What is under no canvas lies on `Layer::Board` with order 0.
class Canvas : public Visual {
public:
    /// Stays on the layer of the canvas above it.
    explicit Canvas(int sortOrder = 0) : sortOrder_(sortOrder) {}
    explicit Canvas(Layer layer, int sortOrder = 0) : layer_(layer), sortOrder_(sortOrder) {}

    Canvas& setLayer(Layer layer) {
        setInherited(layer_, std::optional(layer));
        return *this;
    }

    int sortOrder() const { return sortOrder_; }
    Canvas& setSortOrder(int order) {
        setInherited(sortOrder_, order);
        return *this;
    }

    void passDown(DrawState& state) const override {
        state.layer = layer_.value_or(state.layer);
        state.sortOrder = sortOrder_;
    }

private:
    std::optional<Layer> layer_;
    int sortOrder_ = 0;
};

} // namespace vialmix
