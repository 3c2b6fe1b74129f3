/*
 * Copies the skin registry's background into the shop record, once on waking and again at each
 * change.
 */
#include "economy/shopform/BackgroundLink.h"

#include "core/skins/SkinCtr.h"
#include "core/state/DataManager.h"
#include "economy/shop/SkinOwnership.h"

namespace vialmix {

void BackgroundLink::onWake() {
    shareOwnership();
    SkinCtr::instance->ChangeBgSkin.connect(this, &BackgroundLink::follow);
    // The signal reports only later changes, so the present value is fetched here.
    follow();
}

void BackgroundLink::follow() {
    dataManager().ShopData.CurrentBackground = SkinCtr::instance->BgSkinID();
}

} // namespace vialmix
