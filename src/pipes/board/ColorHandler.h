#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Turns a level's colour numbers into water colours. It sits on the board's node.
class ColorHandler : public Behaviour {
public:
    std::vector<Color> colorList;

    /// `type` counts from 1; a number outside the list gives the nearest colour.
    Color colorOf(int type) const {
        return colorList.at(std::clamp(type, 1, static_cast<int>(colorList.size())) - 1);
    }
};

} // namespace vialmix
