#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Keeps the shown buttons of the tool row centred under the board. The buttons keep their own
/// places in the row, which the three games share; the row moves sideways by the offset of their
/// middle, so two buttons stand as evenly as three.
class ToolRow : public Behaviour {
private:
    void onEnable() override { centre(); }
    void onUpdate(float) override { centre(); }
    void centre();
};

} // namespace vialmix
