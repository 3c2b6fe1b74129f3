#pragma once

#include "ballsort/shared/TapSelection.h"

namespace vialmix {

class Bottle_Water;
class GameManager_Water;

/// The bottle game's answer to taps: the pour rule and the marks on legal targets.
class WaterTaps final : public TapSelection {
public:
    explicit WaterTaps(GameManager_Water& game) : game_(game) {}

    void HintCheck() const;
    void HideAllHint() override;

private:
    bool canLift(int index) const override;
    void lift(bool afterRefusal) override;
    void putBack() override;
    bool TryMoveBall(int targetBottle) override;
    Bottle_Water& bottle(int place) const;

    GameManager_Water& game_;
};

} // namespace vialmix
