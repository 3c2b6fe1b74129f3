/*
 * Steers the wheel to a prize that is settled before the disc moves. Starting a spin draws the id,
 * stores it as unpaid and picks the end angle; each frame then turns the disc, at first with
 * rising speed and later easing into that angle. Once it stops, the prize view takes over and
 * reads the same rollID. The mask is up during the run and keeps the panel from closing.
 */
#include "economy/wheel/NewLuckyRoll.h"

#include <algorithm>
#include <cmath>

#include "core/audio/ControlSound.h"
#include "core/services/ads/ADManager.h"
#include "core/services/ads/AdHandlers.h"
#include "economy/wheel/Prize.h"
#include "economy/wheel/SpinActCtr.h"
#include "economy/wheel/SpinTimeCtr.h"
#include "economy/wheel/SureGiftText.h"
#include "economy/wheel/UnpaidPrize.h"
#include "economy/wheel/WheelPanels.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Random.h"

namespace vialmix {

namespace {

constexpr int kFullTurn = 360;
/// Shared among the sectors: how far from a sector's centre the disc may stop, either way.
constexpr float kStopSpread = 160;
/// The disc counts as stopped this close to its end angle.
constexpr float kStopTolerance = 1;
// With this many spins counted, the next one is the sure gift.
constexpr int kSpinsBeforeSureGift = SpinTimeCtr::kSureGiftSpin - 1;

} // namespace

void NewLuckyRoll::onEnable() {
    instance = this;
    adHandlers().reward(AdType::AdSpin) = {this, &NewLuckyRoll::AdSpin};
    *rollID = 0;
    RestRollPanel();
    SetJDT();
    const bool isFree = SpinTimeCtr::isFreeSpinDue();
    adBtn->setActive(!isFree);
    freeBtn->setActive(isFree);
    panels->open();
}

void NewLuckyRoll::RestRollPanel() {
    RollPanel->setRotation(0);
    curState = RollState::None;
}

void NewLuckyRoll::SetJDT() const {
    const int spins = SpinTimeCtr::GetSpinCount();
    jdt->setFillAmount(static_cast<float>(spins) / kSpinsBeforeSureGift);
    jdTxt->setText(sureGiftText(SpinTimeCtr::kSureGiftSpin - spins));
}

void NewLuckyRoll::CloseWithAct() const {
    if (!panels->mask->active()) {
        panels->close();
    }
}

void NewLuckyRoll::FreeSpinBtn() {
    SpinTimeCtr::SetLastSpinTime(wallClock().localTime());
    StartTurnWheel();
}

void NewLuckyRoll::AdSpinBtn() {
    requestRewardedAd(AdType::AdSpin);
}

// Draws 1 to 5 give the gift box, 6 to 15 prize 7, and so on down to prize 1 for 81 to 100.
int NewLuckyRoll::GetRandomID() {
    return prizeForDraw(chance().rangeInclusive(1, 100));
}

void NewLuckyRoll::StartTurnWheel() {
    if (curState != RollState::None) {
        return;
    }
    allTime = 0;
    tempAngle = 0;
    *rollID = SpinTimeCtr::GetSpinCount() == kSpinsBeforeSureGift ? kGiftBoxPrize : GetRandomID();
    // The prize is as good as paid from here, so the spin counts towards the sure gift in the frame
    // that keeps it: a spin that is cut short is paid at the next launch and counted once.
    UnpaidPrize{*rollID}.store();
    // A gift box won by chance also starts the count afresh.
    SpinTimeCtr::SetSpinCount(*rollID == kGiftBoxPrize ? 0 : SpinTimeCtr::GetSpinCount() + 1);
    const int sector = kFullTurn / allGiftCount;
    const auto centre = static_cast<float>(-*rollID * sector);
    const float spread = kStopSpread / static_cast<float>(allGiftCount);
    // With 8 sectors of 45 degrees the spread is 20, so prize 3 ends between -155 and -115, clear
    // of the sector's edges at 22.5 from its centre.
    endAngle = chance().real(centre - spread, centre + spread);
    curState = RollState::SpeedUp;
    panels->mask->setActive(true);
}

void NewLuckyRoll::onUpdate(float dt) {
    if (curState == RollState::None) {
        return;
    }
    allTime += dt;
    const float angle = RollPanel->rotation();
    if (curState == RollState::SpeedUp && allTime >= speedUpTime) {
        curState = RollState::SpeedDown;
        // Brings the angle into 0 to 360, as from -1500 to 300, which drops the full turns already
        // made. The end angles lie below 0, so the disc goes on turning the same way.
        tempAngle = angle - kFullTurn * std::floor(angle / kFullTurn);
    }
    if (curState == RollState::SpeedUp) {
        const float factor = std::min(allTime / accelerateTime, 1.0f);
        RollPanel->setRotation(angle - factor * MaxSpeed * dt);
    } else {
        slowDown(dt);
    }
}

void NewLuckyRoll::slowDown(float dt) {
    // Covers a share of what is left, so the disc slows as it nears the end. The cap at 1 keeps a
    // long frame from overshooting.
    tempAngle += (endAngle - tempAngle) * std::min(dt * k, 1.0f);
    RollPanel->setRotation(tempAngle);
    if (std::abs(tempAngle - endAngle) <= kStopTolerance) {
        finishSpin();
    }
}

void NewLuckyRoll::finishSpin() {
    curState = RollState::None;
    ControlSound::instance->soundSpin->Play();
    // The view shows the prize in rollID, so that must still hold this spin's result here.
    SpinActCtr::instance->SetSpinGiftView(false);
    panels->mask->setActive(false);
    node().setActive(false);
}

} // namespace vialmix
