#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class CanvasGroup;

/// The flag that tells why a button did nothing. Each time it is shown it slides up and fades.
class LockFlagAct : public Behaviour {
public:
    /// The hidden flag with a caption for each `LockReason`.
    static Node& build(Node& parent);

    /// Which of `txts` is shown.
    int index = 0;
    std::vector<Node*> txts;

private:
    void onEnable() override;
    void onDisable() override;

    CanvasGroup* group_ = nullptr;
    Tween tween;
};

} // namespace vialmix
