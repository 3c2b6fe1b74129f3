#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Lets its node and what lies on it be drawn beside the canvas of a window that is wider than
/// the canvas. The rest of the game stays in the canvas: a background or a dimmed backdrop reaches
/// the window's edges, the play area does not.
class Bleed : public Behaviour {
public:
    enum class Size {
        /// The node, a sheet over the whole canvas, is widened to the window's sides.
        Window,
        /// The node keeps its size, such as a glow that is wider than the canvas.
        Own,
    };

    explicit Bleed(Size size = Size::Window) : size_(size) {}

    /// Whether `node` or a node above it bleeds.
    static bool reaches(const Node& node);

private:
    void onEnable() override { widen(); }
    void onUpdate(float) override { widen(); }
    void widen();

    Size size_;
    float widened_ = -1;
};

} // namespace vialmix
