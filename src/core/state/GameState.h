#pragma once

#include "core/state/StoredValue.h"

namespace vialmix {

/// The key of the current level in the encrypted store. The plain store has an entry of the same
/// name, which only marks a returning player.
inline constexpr std::string_view kLevelPlayingKey = "level_playing";

/// The counters and levels that the game keeps between launches.
struct GameState {
    /// The highest numbered ball level; random levels are replayed above it.
    static constexpr int maxLevel = 2000;
    static constexpr int kMaxTili = 10;

    /// Extra bottles or pipes owned.
    static inline StoredValue<int> addBottleHint{"hint", 0};
    /// Level skips owned.
    static inline StoredValue<int> passHint{"passHint", 0};
    /// Undos left in the ball scene.
    static inline StoredValue<int> undoHint{"undo", 0};
    /// Solution replays owned.
    static inline StoredValue<int> tipHint{"tip_hint", 0};
    static inline StoredValue<int> coin{"coin", 0};
    /// Levels passed and interstitials requested since the last attribution milestone.
    static inline StoredValue<int> lvPassCount{"lvPassCount", 0};
    static inline StoredValue<int> innerAdCount{"innerAdCount", 0};
    static inline StoredValue<int> appLaunchCount{"app_launch_count", 0};
    /// 1 when the network was there at the last launch.
    static inline StoredValue<int> lastLaunchNetworkConnect{"last_launch_network_connect", 0};

    /// The current level, at least 1. In the water scene it goes through `UserData`.
    static int chosenLevel();
    static void SetChosenLevel(int level);
    /// The current level as the encrypted store has it, whatever the scene; at least 1.
    static int storedLevel();

    /// The level of the bottle pouring variant, at least 1.
    static int chosenLevel_Water();
    static void SetChosenLevel_Water(int level);

    /// From 1 to 366. Setting a higher one goes back to 50.
    static int battleLevel();
    static void SetBattleLevel(int level);

    /// True on levels 12, 22, 32 ...
    static bool isWaterLv_CtWaterIn();

    /// Stamina for battles, at most `kMaxTili`.
    static int tili();
    static void SetTili(int stamina);

    static bool twOn();
    static void SetTwOn(bool on);
};

} // namespace vialmix
