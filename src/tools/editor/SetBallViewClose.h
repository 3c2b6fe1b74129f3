#pragma once

#include "tools/editor/BallPainter.h"

namespace vialmix {

/// On the colour picker: a multi-selection lasts only until the picker is hidden.
class SetBallViewClose : public Behaviour {
public:
    explicit SetBallViewClose(BallPainter& painter) : painter_(painter) {}

private:
    void onDisable() override { painter_.moreBallList.clear(); }

    BallPainter& painter_;
};

} // namespace vialmix
