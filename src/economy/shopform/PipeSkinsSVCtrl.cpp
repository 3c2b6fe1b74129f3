/*
 * Lists the pipe skins on record and makes an unlocked choice the current one. Waking adds the
 * entries before UpdateItems marks the skin in use.
 */
#include "economy/shopform/PipeSkinsSVCtrl.h"

#include "core/state/DataManager.h"

namespace vialmix {

void PipeSkinsSVCtrl::onWake() {
    instance = this;
    for (auto& [id, record] : dataManager().ShopData.pipeSkinDatas) {
        addEntry("PipeItem", record);
    }
    UpdateItems();
}

void PipeSkinsSVCtrl::SelectItem(ItemBase& item) {
    SVCtrlBase::SelectItem(item);
    // ScrollTo selects too, without a click, so the lock is tested here as well.
    if (item.ItemData->unlocked) {
        dataManager().ShopData.SetCurrentPipeSkin(item.ItemData->id);
    }
}

void PipeSkinsSVCtrl::UpdateItems() {
    refresh(dataManager().ShopData.CurrentPipeSkin());
}

} // namespace vialmix
