#pragma once

#include "engine/widgets/Graphic.h"

namespace vialmix {

/// Draws nothing, but takes the taps in its node's rectangle. On its own it is a blocker.
class TapArea : public Graphic {
public:
    TapArea() { raycastTarget = true; }

private:
    void buildMesh(Mesh&) override {}
};

} // namespace vialmix
