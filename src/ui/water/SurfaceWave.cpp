#include "ui/water/SurfaceWave.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"

namespace vialmix {
namespace {

/// From crest to crest in the picture.
constexpr float kWavelength = 64;
/// As pale as the top of the gleam that it stands on.
constexpr float kFoam = 0.55f;

} // namespace

Tween SurfaceWave::show(Color water, WaveLook look, float seconds) {
    speed_ = look.speed;
    image->setColor(mix(water, kWhite, kFoam));
    node().setSize({node().size().x, look.height});
    return scaleYTo(node(), 1, seconds);
}

Tween SurfaceWave::hide(float seconds) {
    return scaleYTo(node(), 0, seconds);
}

void SurfaceWave::hideAtOnce() {
    killTweens(node());
    node().setScale({1, 0});
}

void SurfaceWave::onUpdate(float dt) {
    if (node().scale().y > 0) {
        const Vec2 position = node().position();
        node().setPosition({std::fmod(position.x + speed_ * dt, kWavelength), position.y});
    }
}

} // namespace vialmix
