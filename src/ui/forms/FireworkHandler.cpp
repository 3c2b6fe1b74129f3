/*
 * Repeats one particle burst at random places around the canvas centre, every 1.5 s: 0.5 s of
 * waiting before it and 1 s after.
 */
#include "ui/forms/FireworkHandler.h"

#include "engine/scene/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Particles.h"
#include "platform/Random.h"

namespace vialmix {

void FireworkHandler::PlayFireWorks(int sortOrder) {
    Firework->node().get<Canvas>()->setSortOrder(sortOrder);
    // Without this, a second call would leave two endless loops running.
    fireworkSq.kill();
    fireworkSq = sequence().wait(0.5f).call(this, &FireworkHandler::burst).wait(1).loops(kForever);
}

void FireworkHandler::burst() const {
    const glm::ivec2 half = kCanvasSize / 2.0f;
    const int x = chance().range(-half.x, half.x);
    const int y = chance().range(-half.y, half.y);
    Firework->node().setLocalPosition(Vec2(x, y));
    Firework->play();
}

} // namespace vialmix
