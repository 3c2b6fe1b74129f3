#include "ui/motion/Shake.h"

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
    for (float elapsed = 0; elapsed < shakeTime; elapsed += shakeDertaTime) {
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
