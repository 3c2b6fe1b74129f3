/*
 * Lists the backgrounds on record and puts a chosen one to use. Entries are added once on waking;
 * UpdateItems then brings their looks and the mark up to date.
 */
#include "economy/shopform/BackgroundsSVCtrl.h"

#include "core/state/DataManager.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

void BackgroundsSVCtrl::onWake() {
    for (auto& [id, record] : dataManager().ShopData.backgroundDatas) {
        addEntry("BackgroundItem", record);
    }
    UpdateItems();
}

void BackgroundsSVCtrl::SelectItem(ItemBase& item) {
    SVCtrlBase::SelectItem(item);
    // A locked entry may be marked, but it changes neither the record nor the screen.
    if (item.ItemData->unlocked) {
        ShopData& shop = dataManager().ShopData;
        shop.CurrentBackground = item.ItemData->id;
        UIManager::Instance()->ChangeBackground(shop.currentBackgroundData());
    }
}

void BackgroundsSVCtrl::UpdateItems() {
    refresh(dataManager().ShopData.CurrentBackground);
}

} // namespace vialmix
