#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

class WinViewCtr;

/// The two looks of the multiplier meter. Each fills `box` and sets the meter's fields of `view`.
void addStraightMeter(Node& box, WinViewCtr& view);
void addCurvedMeter(Node& box, WinViewCtr& view);

} // namespace vialmix
