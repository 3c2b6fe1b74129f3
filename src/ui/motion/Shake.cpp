#include "ui/motion/Shake.h"

#include <cmath>

#include "platform/Random.h"

namespace vialmix {
namespace {

constexpr TimerName kJitterRoutine{"jitter"};

} // namespace

void Shake::ShakeAct() {
    if (!hasRoutine(kJitterRoutine)) {
        startRoutine(kJitterRoutine, jitter());
    }
}

Routine Shake::jitter() {
    // A count of whole steps, since a running sum of float seconds may round into one more.
    const int steps = static_cast<int>(std::ceil(shakeTime / shakeDertaTime));
    for (int step = 0; step < steps; ++step) {
        const Vec2 reach = shakeRate * kWorldUnit;
        offsetBy({chance().real(-reach.x, reach.x), chance().real(-reach.y, reach.y)});
        co_await seconds(shakeDertaTime);
    }
    offsetBy({0, 0});
}

// An offset rather than a stored place, since a layout may move the node meanwhile.
void Shake::offsetBy(Vec2 offset) {
    node().setPosition(node().position() - offset_ + offset);
    offset_ = offset;
}

} // namespace vialmix
