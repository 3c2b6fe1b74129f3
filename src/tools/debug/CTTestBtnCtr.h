#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Dropdown;

/// Sets the group of the v40 test for this launch, and restarts the ball scene in it.
class CTTestBtnCtr : public Behaviour {
public:
    /// Entry i stands for value i of `ContrastTestType_v40`.
    Dropdown* dd = nullptr;

    void ConsoleResult(int value);

private:
    void onEnable() override;
    void onStart() override;
};

} // namespace vialmix
