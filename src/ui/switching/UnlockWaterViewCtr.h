#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

/// The pop-up that announces the water mode. When it closes, its icon flies to the mode button.
class UnlockWaterViewCtr : public Behaviour {
public:
    /// The picture on the pop-up, from which the flying icon sets out.
    Node* icon = nullptr;

private:
    void onEnable() override;
    void onDisable() override;
    void InvokeFunc() const;
};

} // namespace vialmix
