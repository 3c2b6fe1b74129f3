#include "ui/switching/UnlockWaterViewCtr.h"

#include "ui/switching/WaterBtnCtr.h"

namespace vialmix {

namespace {

/// Just after the pop-in has ended.
constexpr float kIconDelay = 0.36f;

} // namespace

void UnlockWaterViewCtr::onEnable() {
    invoke("InvokeFunc", kIconDelay, &UnlockWaterViewCtr::InvokeFunc);
}

void UnlockWaterViewCtr::onDisable() {
    cancelInvoke("InvokeFunc");
    WaterBtnCtr::instance->Fly();
}

void UnlockWaterViewCtr::InvokeFunc() {
    Node& flying = *WaterBtnCtr::instance->waterFly;
    flying.setScale(1).setWorldPosition(icon->worldPosition()).setActive(true);
}

} // namespace vialmix
