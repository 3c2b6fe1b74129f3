/*
 * Rewrites the node's text from a routine that starts on each enable.
 */
#include "ui/hud/SolvingTxtCtr.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace vialmix {

Routine SolvingTxtCtr::cycleDots() {
    constexpr int kSteps = 99'999;
    constexpr int kMostDots = 3;
    constexpr float kStepTime = 0.3f;
    Text* txt = node().get<Text>();
    for (int i = 0; i < kSteps; ++i) {
        // The remainder plus one runs 1, 2, 3, 1 and so on, never zero dots.
        txt->setText(solving.text().append(i % kMostDots + 1, '.'));
        co_await seconds(kStepTime);
    }
}

} // namespace vialmix
