/*
 * Converts a bottle between its places on screen and its cells in a level, and keeps its two
 * number inputs in step with the editor's modes. `balls` runs from the top down but cells run from
 * the bottom up, so each walk over the places is reversed.
 */
#include "tools/editor/LveditorBottle.h"

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/widgets/InputField.h"
#include "platform/Reversed.h"
#include "tools/editor/LvEditorBall.h"
#include "tools/editor/LvEditorCtr.h"

namespace vialmix {

// Places showing 0, 2, 5, 5 from the top down give 5, 5, 2, 0.
std::vector<int> LveditorBottle::cells() const {
    std::vector<int> colours;
    for (const LvEditorBall* ball : Reversed(balls)) {
        colours.push_back(ball->Count());
    }
    return colours;
}

// `cells` must hold at least one number for each place.
void LveditorBottle::paint(std::span<const int> cells) const {
    std::size_t place = 0;
    for (LvEditorBall* ball : Reversed(balls)) {
        ball->SetCount(cells[place++]);
    }
}

void LveditorBottle::clear() const {
    paint(std::vector<int>(balls.size()));
}

void LveditorBottle::setNumber(int number) const {
    int place = 1;
    for (LvEditorBall* ball : Reversed(balls)) {
        ball->node().setName(fmt::format("Ball{}_{}", number, place++));
    }
}

void LveditorBottle::onEnable() {
    UpdateFlip.connect(this, &LveditorBottle::resetFlip);
    UpdateOne.connect(this, &LveditorBottle::resetOne);
    // The modes may have changed while this bottle was out of use.
    resetFlip();
    resetOne();
}

void LveditorBottle::onDisable() {
    // A bottle out of use misses mode changes, which is why enabling it resets both inputs.
    UpdateFlip.disconnect(this);
    UpdateOne.disconnect(this);
}

void LveditorBottle::resetFlip() const {
    flip->setText("").node().setActive(LvEditorCtr::instance->isFlip);
}

void LveditorBottle::resetOne() const {
    one->setText("").node().setActive(LvEditorCtr::instance->isOne);
}

} // namespace vialmix
