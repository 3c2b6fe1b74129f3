#include "ui/switching/WaterBtnCtr.h"

#include <algorithm>

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/SceneNumber.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "platform/Preferences.h"
#include "ui/game/GameEvents.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr int kLastLevelWithoutButton = 11;
constexpr float kSlideTime = 0.3f;
constexpr float kTimeUntilReturn = 3.3f;
constexpr float kFlightTime = 0.5f;
constexpr float kLandingScale = 0.2f;

} // namespace

void WaterBtnCtr::onEnable() {
    instance = this;
    SetWaterBtn();
    gameEvents().levelStarted.connect(this, &WaterBtnCtr::SetWaterBtn);
}

void WaterBtnCtr::SetWaterBtn() const {
    // Outside its own test group the button stays as the scene has it. Within the group it is
    // earned in the ball scene only: in the water scene it is the one way out of the variant's own
    // track. Nothing of this group writes the plain level, so the game's own level counts too, or
    // the offer at level 12 would point at a button that never shows.
    if (ContrastTestCtr::V33IsWaterBtn() && engine().sceneNumber() == kBallScene) {
        const int level =
            std::max(plainStore().getInt(kLevelPlayingKey, 1), GameState::chosenLevel());
        waterBtn->setActive(level > kLastLevelWithoutButton);
    }
}

void WaterBtnCtr::Click_Main() {
    if (isOpen) {
        GameSenceViewCtr::instance->LoadWaterGame();
    } else {
        startRoutine(act());
    }
}

void WaterBtnCtr::Click_Water() {
    if (isOpen) {
        GameSenceViewCtr::instance->LoadMainGame();
    } else {
        startRoutine(act());
    }
}

Routine WaterBtnCtr::act() {
    isOpen = true;
    moveTo(waterBtnTran->setActive(true), waterBtnTran_end, kSlideTime).ease(Ease::Linear);
    co_await seconds(kTimeUntilReturn);
    moveTo(waterBtnTran, waterBtnTran_ori, kSlideTime).ease(Ease::Linear);
    co_await seconds(kSlideTime);
    waterBtnTran->setActive(false);
    isOpen = false;
}

void WaterBtnCtr::Fly() {
    sequence()
        .then(moveWorldTo(waterFly, waterFly_p->worldPosition(), kFlightTime).ease(Ease::Linear))
        .with(scaleTo(waterFly, kLandingScale, kFlightTime).ease(Ease::Linear))
        .onComplete(this, [this] { waterFly->setActive(false); });
}

} // namespace vialmix
