#pragma once

#include <map>

#include "core/state/ItemData.h"

namespace vialmix {

/// What the player owns of the water scene's shop. Pointers to its item records stay valid for as
/// long as the record lives.
struct ShopData {
    static constexpr int pipeSkinCount = 8;
    static constexpr int backgroundCount = 7;

    /// The first pipe skin and the first background are unlocked.
    ShopData();

    /// Completes a loaded record: every id has its pictures, and a missing one is locked.
    void UpdateShopData();

    /// The skin registry's bottle skin. Setting it re-skins the pipes.
    int CurrentPipeSkin() const;
    void SetCurrentPipeSkin(int id);
    PipeSkinData& GetCurrentSkinData();
    BackgroundData& currentBackgroundData();

    /// None when all are unlocked.
    PipeSkinData* GetRandomLockedPipeSkin();
    BackgroundData* GetRandomLockedBackground();

    int GetUnlockedSkinCount() const;
    int GetUnlockedBackgroundCount() const;

    bool operator==(const ShopData&) const = default;

    int CurrentBackground = 0;
    std::map<int, PipeSkinData> pipeSkinDatas;
    std::map<int, BackgroundData> backgroundDatas;
};

} // namespace vialmix
