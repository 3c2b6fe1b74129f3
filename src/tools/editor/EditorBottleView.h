#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

class LvEditorSpriteCtr;

/// The unscaled size of a bottle with `capacity` places: 3, 4 or 5.
Vec2 editorBottleSize(int capacity);

/// Makes an empty `LveditorBottle` of `node`, which has that size.
void buildEditorBottle(Node& node, int capacity, const LvEditorSpriteCtr& sprites);

} // namespace vialmix
