/*
 * Waits until the pop-up has opened, then lays the flying icon over its picture; closing the
 * pop-up starts the flight through WaterBtnCtr.
 */
#include "ui/switching/UnlockWaterViewCtr.h"

#include "ui/switching/WaterBtnCtr.h"

namespace vialmix {

namespace {

constexpr TimerName kInvokeFuncCall{"InvokeFunc"};

/// Just after the pop-in has ended.
constexpr float kIconDelay = 0.36f;

} // namespace

void UnlockWaterViewCtr::onEnable() {
    invoke(kInvokeFuncCall, kIconDelay, &UnlockWaterViewCtr::InvokeFunc);
}

void UnlockWaterViewCtr::onDisable() {
    cancelInvoke(kInvokeFuncCall);
    WaterBtnCtr::instance->Fly();
}

void UnlockWaterViewCtr::InvokeFunc() const {
    Node& flying = *WaterBtnCtr::instance->waterFly;
    // The scale goes back to 1 because Fly() shrinks the icon to 0.2.
    flying.setScale(1).setWorldPosition(icon->worldPosition()).setActive(true);
}

} // namespace vialmix
