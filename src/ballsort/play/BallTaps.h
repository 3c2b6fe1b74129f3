#pragma once

#include <vector>

#include "ballsort/play/AIMoveItem.h"
#include "ballsort/shared/TapSelection.h"

namespace vialmix {

class Bottle;
class GameManager;

/// The ball game's answer to taps: the move rule, the auto-move and the marks on legal targets.
class BallTaps final : public TapSelection {
public:
    explicit BallTaps(GameManager& game) : game_(game) {}

    /// The player's switch in the settings.
    static bool openAIMove();

    /// The place to which the lifted run would go by itself, or -1.
    int GetAIMoveIndex() const;
    void InvokeAiMove();
    void HintCheck() const;
    void HideAllHint() override;

private:
    bool canLift(int index) const override;
    void lift(bool afterRefusal) override;
    void putBack() override;
    bool TryMoveBall(int targetBottle) override;

    Bottle& bottle(int place) const;
    bool mayAssist() const;
    std::vector<AIMoveItem> candidates() const;

    GameManager& game_;
};

} // namespace vialmix
