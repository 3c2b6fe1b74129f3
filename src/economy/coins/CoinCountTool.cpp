/*
 * Keeps a label in step with the wallet. A count runs from oriCount, the last settled number, to
 * the balance, which has already changed by then. Outside a count onUpdate() settles on any
 * difference at once, so a count requested a frame late would have nothing left to show.
 */
#include "economy/coins/CoinCountTool.h"

#include "core/state/GameState.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

namespace vialmix {

namespace {

constexpr TimerName kCountRoutine{"count"};
/// As long as the first coin of a shower takes to arrive.
constexpr float kCountUpDelay = 0.9f;
constexpr int kCountDownSteps = 20;
constexpr float kCountDownStepTime = 0.015f;

int balance() {
    return GameState::coin.GetValue();
}

} // namespace

void CoinCountTool::onEnable() {
    // Remembers the label enabled before, so that onDisable() can give the requests back to it.
    covered_ = std::exchange(instance, Handle(this));
    settle();
}

void CoinCountTool::onDisable() {
    stopAllRoutines();
    // A label enabled later has taken over the requests and keeps them.
    if (instance == this && covered_) {
        instance = covered_;
    }
}

void CoinCountTool::onUpdate(float) {
    const bool counting = hasRoutine(kCountRoutine);
    if (lift) {
        lift->setEnabled(counting);
    }
    if (!counting && balance() != oriCount) {
        settle();
    }
}

void CoinCountTool::DoCoinCountAct() {
    startRoutine(kCountRoutine, countUp());
}

void CoinCountTool::DoCoinCountAct2() {
    startRoutine(kCountRoutine, countDown());
}

void CoinCountTool::UpdateCoin() {
    show(balance());
}

Routine CoinCountTool::countUp() {
    co_await seconds(kCountUpDelay);
    const int gap = balance() - oriCount;
    // A gap of zero or less skips the loop, so the division below never meets zero. A gap of 50
    // waits 0.02 seconds a step, about one second in all.
    for (int step = 1; step <= gap; ++step) {
        // Another count may have ended meanwhile and moved the base.
        show(std::min(oriCount + step, balance()));
        co_await seconds(1.0f / static_cast<float>(gap));
    }
    settle();
}

Routine CoinCountTool::countDown() {
    for (int step = 1; step <= kCountDownSteps; ++step) {
        // The division drops the remainder: a fall of 210 moves by 10 a step to -200, and settle()
        // shows the last 10.
        show(oriCount + (balance() - oriCount) / kCountDownSteps * step);
        co_await seconds(kCountDownStepTime);
    }
    settle();
}

void CoinCountTool::show(int coins) const {
    txt->setText(std::to_string(coins));
}

void CoinCountTool::settle() {
    oriCount = balance();
    show(oriCount);
}

} // namespace vialmix
