#pragma once

namespace vialmix {

/// What a rewarded ad pays for.
enum class AdType {
    GameViewAddUndo,
    GameViewAddBottle,
    GameViewPassLevel,
    ShopViewAddCoin,
    WinViewAddCoin,
    AdSpin,
    AdGetSpinReward,
    AdGetFirstWinReward,
    AdGetBattleTili,
    AdGetWin10Gift,
    GameViewTip,
};

inline constexpr int kAdTypeCount = static_cast<int>(AdType::GameViewTip) + 1;

} // namespace vialmix
