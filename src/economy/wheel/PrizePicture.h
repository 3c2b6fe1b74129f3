#pragma once

#include "economy/wheel/Prize.h"
#include "ui/theme/Slot.h"

namespace vialmix {

/// What a prize looks like, on the wheel and in the prize view. The slot is square.
void addPrizePicture(Node& parent, const Prize& prize, const Slot& slot);

} // namespace vialmix
