#include "economy/rewards/OpeningGift.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {

namespace {

constexpr float kShakeStep = 0.09f;
constexpr float kLidFlight = 0.4f;
constexpr Vec2 kLidLanding{110, 260};
constexpr float kLidTilt = -28;
constexpr float kFadeDuration = 0.25f;

} // namespace

void OpeningGift::onEnable() {
    parcel->setAlpha(1).node().setRotation(0);
    lid->setPosition({0, 0}).setRotation(0);
}

void OpeningGift::open() {
    const Sequence steps = sequence();
    for (const float degrees : {7.0f, -7.0f, 9.0f, -9.0f, 0.0f}) {
        steps.then(rotateTo(parcel->node(), degrees, kShakeStep).ease(Ease::InOutSine));
    }
    opening_ = steps.call(confetti, &Particles::play)
                   .then(moveTo(lid, kLidLanding, kLidFlight).ease(Ease::OutCubic))
                   .with(rotateTo(lid, kLidTilt, kLidFlight))
                   .then(fadeTo(parcel, 0, kFadeDuration));
}

} // namespace vialmix
