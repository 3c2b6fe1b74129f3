#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/theme/Panels.h"

namespace vialmix {

class CanvasGroup;

/// The flag that tells why a button did nothing. Each time it is shown it slides and fades.
class LockFlagAct : public Behaviour {
public:
    /// The hidden flag, on the strip under the feature row.
    static Node& build(Node& parent);

    /// Which `LockReason` it tells; any other shows the flag without words.
    int index = 0;

private:
    void onEnable() override;
    void onDisable() override;

    theme::Flag flag_;
    CanvasGroup* group_ = nullptr;
    Tween tween;
};

} // namespace vialmix
