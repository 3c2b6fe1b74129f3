#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

class Canvas;
class Text;

/// A label that shows the wallet `GameState::coin`, and counts up or down to it on request. A
/// change for which no count was asked shows at once.
class CoinCountTool : public Behaviour {
public:
    /// The shown label that was enabled last.
    static inline Handle<CoinCountTool> instance;

    Text* txt = nullptr;
    /// Where the coins of a shower land; may be none.
    Node* icon = nullptr;
    /// Switched on during a count, to lift the label over the views; may be none.
    Canvas* lift = nullptr;
    /// The balance at the end of the last count, from which the next one starts.
    int oriCount = 0;

    /// Call in the frame in which the wallet was raised.
    void DoCoinCountAct();
    /// Call in the frame in which the wallet was lowered.
    void DoCoinCountAct2();
    void UpdateCoin();

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float dt) override;

    Routine countUp();
    Routine countDown();
    void show(int coins) const;
    void settle();

    Handle<CoinCountTool> covered_;
};

} // namespace vialmix
