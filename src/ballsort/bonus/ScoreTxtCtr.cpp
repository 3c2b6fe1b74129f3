/*
 * Sets the score label at once, or counts it up to the collected coins in 20 short steps.
 */
#include "ballsort/bonus/ScoreTxtCtr.h"

#include "ballsort/bonus/BonusCtr.h"
#include "engine/widgets/Text.h"

namespace vialmix {

void ScoreTxtCtr::SetScore(int a) {
    txt->setText(std::to_string(a));
    score = a;
}

void ScoreTxtCtr::UpdateScore() {
    stopAllRoutines();
    startRoutine(countUp());
}

Routine ScoreTxtCtr::countUp() {
    constexpr int kSteps = 20;
    constexpr float kStepTime = 0.015f;
    // This is a reference, so coins credited during the count move its goal.
    const int& total = BonusCtr::instance->coinCount;
    for (int step = 1; step <= kSteps; ++step) {
        // From 40 to 100, step 1 shows 43 and step 20 shows 100.
        const float gained = static_cast<float>(total - score) / kSteps * static_cast<float>(step);
        txt->setText(std::to_string(static_cast<int>(gained + static_cast<float>(score))));
        co_await seconds(kStepTime);
    }
    SetScore(total);
}

} // namespace vialmix
