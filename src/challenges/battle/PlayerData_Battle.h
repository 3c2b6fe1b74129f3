#pragma once

#include <array>
#include <string>

#include "challenges/battle/rank/Rung.h"
#include "core/state/PlayerNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix {

/// A battle profile: the player's, which is stored, or an opponent's, which lasts for one match.
class PlayerData_Battle : public Behaviour {
public:
    static constexpr const char* nameKey = "battle_nameKey";
    static constexpr const char* txKey = "battle_txKey";
    static constexpr const char* totalKey = "battle_totalKey";
    static constexpr const char* winKey = "battle_winKey";
    static constexpr const char* rank1Key = "battle_rank1Key";
    static constexpr const char* rank2Key = "battle_rank2Key";
    static constexpr const char* rank3Key = "battle_rank3Key";

    /// It is the player's.
    bool self = false;
    std::string playerName;
    /// The avatar.
    int txIndex = 0;
    int totalCount = 0;
    int winCount = 0;
    /// Tier, division and stars as they were stored or drawn; `rung` brings them into range.
    int rank_1 = 1;
    int rank_2 = 1;
    int rank_3 = 1;

    /// The player's profile was loaded, or its rank moved.
    Signal<> changed;

    Rung rung() const { return Rung{rank_1, rank_2, rank_3}.clamped(); }
    /// Such as "25.0%".
    std::string winRate() const;

    /// Loads the player's profile.
    void SetDataSelf();
    /// Draws an opponent who is a match for the player.
    void SetDataAi();
    /// Applies a win, or with `add` clear the start of a match.
    void ChangeRankStar(bool add);
    /// A developer button: one tier up.
    void TestRankBtn();

    std::string GetRandomName() { return names_.GetRandomName(); }

private:
    using ByWins = std::array<int, 17>;
    static constexpr ByWins rank1_16{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    static constexpr ByWins rank2_16{1, 1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 1, 2, 2, 2, 3, 3};
    static constexpr ByWins rank3_16{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2};

    void onStart() override;

    void countMatch();
    void setRung(Rung place);
    void storeRung(Rung place);

    PlayerNames names_;
};

} // namespace vialmix
