/*
 * Keeps the layers of one bottle and shows what happens to them: lifting, leaving for a pour,
 * redrawing and completion. The shared signals reach each enabled bottle, which connects in
 * `onEnable` and disconnects in `onDisable`. `MoveInBallOver` and `MoveOutBall` set and clear
 * `full`, and the delayed glow and burst depend on it or are cancelled with it. `pours` is only
 * reset and read here; while it is above 0, the shared redraw leaves the bottle alone.
 */
#include "bottlewater/board/Bottle_Water.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "bottlewater/board/BottleView.h"
#include "core/audio/ControlSound.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"
#include "ui/game/TimerNames.h"
#include "ui/water/SurfaceWave.h"
#include "ui/water/WaterLine.h"

namespace vialmix {
namespace {

constexpr TimerName kBurstCall{"burst"};
constexpr TimerName kGzActCall{"GzAct"};

constexpr Vec2 bottleTransform_up{0, 56};
constexpr float udTime = 0.1f;
constexpr float kRedrawDelay = 0.05f;
constexpr float kGlowDelay = 0.09f;
constexpr float kBurstDelay = 0.56f;
/// Over the other bottles and the HUD's buttons.
constexpr int kPouringOrder = 21;
/// The shadow has faded when the bottle is this far from its place.
constexpr float kShadowReach = 140;

} // namespace

void Bottle_Water::onEnable() {
    balls = MyStack<Ball_Water>(kTubeCapacity);
    full = false;
    pours = 0;
    mask->setActive(false);
    standAtRest();
    ResetWater();
    DownBall.connect(this, &Bottle_Water::downball);
    SetAllBall.connect(this, &Bottle_Water::SetAllBallFuc);
    HideFullActEvent.connect(this, &Bottle_Water::HideFullAct);
    HideGz.connect(this, &Bottle_Water::HideGzFct);
}

void Bottle_Water::onDisable() {
    for (Signal<>* event : {&DownBall, &SetAllBall, &HideFullActEvent, &HideGz}) {
        event->disconnect(this);
    }
    HideFullAct();
    HideGzFct();
    sl->hideAtOnce();
    if (waters_bl->node().active()) {
        waters_bl->hide();
    }
}

void Bottle_Water::onUpdate(float) {
    // Lifted by 56 the shadow has an alpha of 1 - 56 / 140 = 0.6. Beyond 140 the lower bound keeps
    // it at 0.
    shadow->setAlpha(std::max(0.0f, 1 - glm::length(bottleTransform->position()) / kShadowReach));
}

// The parent of the glass is the only record of this. A bottle that is being poured into has
// `pours` above 0 and still returns false.
bool Bottle_Water::isPouring() const {
    return bottleTransform_father->parent() != bottleTransform;
}

Tube Bottle_Water::tube() const {
    Tube colours;
    for (const Ball_Water& layer : balls) {
        colours.push(layer.type);
    }
    return colours;
}

void Bottle_Water::slideTo(Vec2 position) {
    udT.kill();
    udT = moveTo(bottleTransform, position, udTime).ease(Ease::Linear);
}

void Bottle_Water::Select() {
    // This bottle hears the signal as well, so it must come before `isThisUp` is set, or the
    // bottle would lower itself again.
    DownBall.emit();
    isThisUp = true;
    ControlSound::instance->PlaySoundLmUp();
    slideTo(bottleTransform_up);
}

void Bottle_Water::downball() {
    if (std::exchange(isThisUp, false)) {
        slideTo({0, 0});
    }
}

void Bottle_Water::leaveToPour(Node& pivot) {
    isThisUp = false;
    udT.kill();
    bottleTransform_father->setParent(pivot);
    // The pivot and this anchor share the carrier as parent, so the position can be copied as it
    // is, without the rotation.
    waters_bl_p->setPosition(pivot.position());
    bottleTransform->get<Canvas>()->setSortOrder(kPouringOrder);
}

void Bottle_Water::standAtRest() {
    isThisUp = false;
    udT.kill();
    bottleTransform->setPosition({0, 0}).get<Canvas>()->setSortOrder(0);
    bottleTransform_left->setRotation(0);
    bottleTransform_right->setRotation(0);
    if (isPouring()) {
        bottleTransform_father->setParent(*bottleTransform);
        bottleTransform_father->setPosition({0, 0}).setRotation(0).setScale(1);
    }
}

void Bottle_Water::SetWater() const {
    layers.draw(tube(), static_cast<float>(balls.Length()), 0);
}

void Bottle_Water::SetAllBallFuc() {
    // `canSelect` is asked when the delay ends, not when the signal comes, so a bottle that joins
    // a pour in between is left to that pour.
    invoke(kSetBallCall, kRedrawDelay, [this] {
        // A pour draws its own bottles, and redraws them when it ends.
        if (canSelect()) {
            SetWater();
        }
    });
}

// `landed` is emitted on each call, but completion happens once until `MoveOutBall` clears `full`.
// `completed` goes out at once, while the glow follows after 0.09 seconds and the burst with its
// sound after 0.56.
void Bottle_Water::MoveInBallOver() {
    landed.emit();
    if (full || !tube().isComplete()) {
        return;
    }
    full = true;
    ControlSound::instance->Tip();
    invoke(kGzActCall, kGlowDelay, &Bottle_Water::GzAct);
    FullAct();
}

void Bottle_Water::FullAct() {
    invoke(kBurstCall, kBurstDelay, [this] {
        fullAct_new->play();
        ControlSound::instance->PlaySoundLmFull();
    });
    completed.emit();
}

void Bottle_Water::GzAct() {
    HideGzFct();
    // `MoveOutBall` cancels the burst but not this call, so water may have left during the delay.
    if (full) {
        gzObj->spawn("glow", [this](Node& glow) { buildCompletionGlow(glow, tube().top()); });
    }
}

void Bottle_Water::MoveOutBall() {
    full = false;
    HideFullAct();
    HideGzFct();
}

void Bottle_Water::HideFullAct() {
    cancelInvoke(kBurstCall);
    fullAct_new->clear();
}

void Bottle_Water::HideGzFct() const {
    gzObj->destroyChildren();
}

} // namespace vialmix
