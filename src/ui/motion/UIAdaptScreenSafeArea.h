#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

/// Fits its node, once, to the part of the screen that no notch or system bar covers.
class UIAdaptScreenSafeArea : public Behaviour {
public:
    /// As fractions of the screen. All of a desktop window is safe.
    Rect safeArea{{0, 0}, {1, 1}};

private:
    void onStart() override { node().stretch().setAnchors(safeArea.min, safeArea.max); }
};

} // namespace vialmix
