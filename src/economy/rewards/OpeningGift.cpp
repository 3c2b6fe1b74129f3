/*
 * Plays a gift's opening as one sequence: it shakes, bursts into confetti, throws its lid and
 * fades. Box and lid sit under the parcel, which turns and fades them together, while the confetti
 * hangs beside it and stays visible through the fade.
 */
#include "economy/rewards/OpeningGift.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr float kShakeStep = 0.09f;
constexpr float kLidFlight = 0.4f;
constexpr Vec2 kLidLanding{110, 260};
constexpr float kLidTilt = -28;
constexpr float kFadeDuration = 0.25f;

ParticleStyle confettiStyle() {
    return {
        .sprites = {Sprite("ui/confetti"), Sprite("ui/streamer"), Sprite("ui/sparkle")},
        .colors = {palette::kGameColors.begin(), palette::kGameColors.end()},
        .burst = 60,
        .life = {1.1f, 1.7f},
        .size = {24, 48},
        .speed = {700, 1700},
        .direction = {45, 135},
        .gravity = 1300,
        .drag = 1.6f,
    };
}

} // namespace

OpeningGift& OpeningGift::add(Node& parent, const Slot& slot) {
    Node& node = theme::box(parent, "GiftOpen", slot);
    Node& parcel = node.add("Parcel");
    auto& gift = node.attach<OpeningGift>();
    gift.parcel_ = &parcel.attach<CanvasGroup>();
    theme::picture(parcel, "rewards/gift_box", {{0, 0}, slot.size});
    // The lid picture fills the same slot as the box, so position 0, 0 is the shut state.
    gift.lid_ = &theme::picture(parcel, "rewards/gift_lid", {{0, 0}, slot.size}).node();
    gift.confetti_ = &node.add("Confetti").attach<Particles>(confettiStyle());
    return gift;
}

// Hiding kills the sequence at whatever point it has reached, so the turn, fade and lid are all
// put back here.
void OpeningGift::onEnable() {
    parcel_->setAlpha(1).node().setRotation(0);
    lid_->setPosition({0, 0}).setRotation(0);
}

void OpeningGift::open() {
    const Sequence steps = sequence();
    // The last step returns to 0, so the parcel stands straight when the lid flies. Five steps
    // take 0.45 seconds; with 0.4 for the lid and 0.25 for the fade, the whole lasts 1.1.
    for (const float degrees : {7.0f, -7.0f, 9.0f, -9.0f, 0.0f}) {
        steps.then(rotateTo(parcel_->node(), degrees, kShakeStep).ease(Ease::InOutSine));
    }
    opening_ = steps.call(confetti_, &Particles::play)
                   .then(moveTo(lid_, kLidLanding, kLidFlight).ease(Ease::OutCubic))
                   .with(rotateTo(lid_, kLidTilt, kLidFlight))
                   .then(fadeTo(parcel_, 0, kFadeDuration));
}

} // namespace vialmix
