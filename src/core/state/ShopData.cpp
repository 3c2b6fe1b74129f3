/*
 * Keeps the shop's two item maps complete, with one entry for each id from 0 up to the count.
 * `rebuild` derives everything but the unlocked flag from the id, so a loaded record needs only
 * its flags. The background in use is a field here, while the pipe skin in use is held by
 * `SkinCtr`; both are read through `knownId`.
 */
#include "core/state/ShopData.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "core/skins/SkinCtr.h"
#include "core/state/PublicPara.h"
#include "platform/Random.h"

namespace vialmix {

namespace {

// `at` throws for an id without a pivot, so `PipePivotXArr` must grow together with
// `pipeSkinCount`.
PipeSkinData makePipeSkin(ItemData item) {
    return {item, fmt::format("pipes/img_tube_{}", item.id),
            fmt::format("pipes/img_mask_{}", item.id), PublicPara::PipePivotXArr.at(item.id)};
}

BackgroundData makeBackground(ItemData item) {
    return {item, fmt::format("backgrounds/bg_{}", item.id),
            fmt::format("backgrounds/bg_cover_{}", item.id)};
}

template <class Item>
void rebuild(std::map<int, Item>& items, int count, Item (*make)(ItemData)) {
    std::erase_if(items,
                  [count](const auto& entry) { return entry.first < 0 || entry.first >= count; });
    for (int id = 0; id < count; ++id) {
        // The old flag is read before the item is replaced. Assigning in place keeps the map's
        // node, so pointers to the item stay valid.
        items[id] = make({id, items[id].unlocked});
    }
}

template <class Item>
Item* randomLocked(std::map<int, Item>& items) {
    std::vector<Item*> locked;
    for (auto& [id, item] : items) {
        if (!item.unlocked) {
            locked.push_back(&item);
        }
    }
    return locked.empty() ? nullptr : chance().pick(locked);
}

template <class Item>
int countUnlocked(const std::map<int, Item>& items) {
    return static_cast<int>(
        std::ranges::count_if(items, [](const auto& entry) { return entry.second.unlocked; }));
}

/// An id that names no item stands for the first, which every player owns.
int knownId(int id, int count) {
    // With a count of 8, 7 stays 7, while 8 and -1 become 0.
    return id >= 0 && id < count ? id : 0;
}

} // namespace

ShopData::ShopData() {
    // Creates item 0 ahead of the rebuild, which carries its flag over.
    pipeSkinDatas[0].unlocked = true;
    backgroundDatas[0].unlocked = true;
    UpdateShopData();
}

void ShopData::UpdateShopData() {
    rebuild(pipeSkinDatas, pipeSkinCount, makePipeSkin);
    rebuild(backgroundDatas, backgroundCount, makeBackground);
    CurrentBackground = knownId(CurrentBackground, backgroundCount);
}

int ShopData::CurrentPipeSkin() const {
    return knownId(SkinCtr::instance->BottleSkinID(), pipeSkinCount);
}

void ShopData::SetCurrentPipeSkin(int id) {
    SkinCtr::instance->SetBottleSkinID(id);
}

PipeSkinData& ShopData::GetCurrentSkinData() {
    return pipeSkinDatas.at(CurrentPipeSkin());
}

BackgroundData& ShopData::currentBackgroundData() {
    // Checked again because the public field may have changed since `UpdateShopData`.
    return backgroundDatas.at(knownId(CurrentBackground, backgroundCount));
}

PipeSkinData* ShopData::GetRandomLockedPipeSkin() {
    return randomLocked(pipeSkinDatas);
}

BackgroundData* ShopData::GetRandomLockedBackground() {
    return randomLocked(backgroundDatas);
}

int ShopData::GetUnlockedSkinCount() const {
    return countUnlocked(pipeSkinDatas);
}

int ShopData::GetUnlockedBackgroundCount() const {
    return countUnlocked(backgroundDatas);
}

} // namespace vialmix
