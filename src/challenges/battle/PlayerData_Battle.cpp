/*
 * Loads, draws and saves battle profiles. The player's comes from plainStore and goes back key by
 * key as matches are counted and the rank moves, while an opponent's is drawn around the player's
 * and is not stored. The changed signal goes out after the fields are set, so its listeners read
 * one consistent profile.
 */
#include "challenges/battle/PlayerData_Battle.h"

#include <algorithm>

#include <fmt/core.h>

#include "challenges/battle/BattleCtr.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/skins/SkinPictures.h"
#include "platform/Preferences.h"
#include "platform/Random.h"

namespace vialmix {

namespace {

/// Keeps the sums and products of a stored count within an int.
constexpr int kLargestCount = 100'000'000;

int storedCount(const char* key) {
    return std::clamp(plainStore().getInt(key), 0, kLargestCount);
}

int drawMatchesNear(int matches) {
    // 20 matches give a spread of 5, so 15 to 25; the added 3 leaves some spread for a player with
    // no matches.
    const int spread = matches / 10 + 3;
    return chance().range(std::max(0, matches - spread), matches + spread);
}

int drawWinsIn(int matches) {
    // 40 to 60 percent wins, such as 8 to 12 of 20. With 3 matches both bounds would round down to
    // 1, so short records use the whole span.
    return matches < 4 ? chance().range(0, matches)
                       : chance().range(4 * matches / 10, 6 * matches / 10);
}

Rung drawRungNear(Rung player) {
    const float tierDraw = chance().real(0, 0.6f);
    // About a third each for a tier down, the same tier and a tier up; the clamp turns a step down
    // from tier 1 into staying there.
    const int tierStep = tierDraw <= 0.2f ? -1 : (tierDraw <= 0.4f ? 0 : 1);
    const int tier = std::clamp(player.tier + tierStep, 1, Rung::kTopTier);

    int division = player.division;
    if (chance().real(0, 1) >= 0.5f) {
        // Division 2 becomes 3, and 3 becomes 2. The drawn tier may have fewer divisions, hence
        // the min below.
        division += division < 3 ? 1 : -1;
    }
    const int mostStars = std::clamp(tier + 1, 3, 5);
    return {tier, std::min(division, Rung::divisionsIn(tier)),
            chance().rangeInclusive(1, mostStars)};
}

} // namespace

void PlayerData_Battle::onStart() {
    if (self) {
        SetDataSelf();
    }
}

std::string PlayerData_Battle::winRate() const {
    return totalCount == 0 ? "0%" : fmt::format("{:.1f}%", 100.0 * winCount / totalCount);
}

void PlayerData_Battle::SetDataSelf() {
    const Preferences& store = plainStore();
    playerName = store.has(nameKey) ? store.getText(nameKey) : GetRandomName();
    txIndex = store.getInt(txKey);
    totalCount = storedCount(totalKey);
    winCount = storedCount(winKey);
    setRung({store.getInt(rank1Key, 1), store.getInt(rank2Key, 1), store.getInt(rank3Key, 1)});
    changed.emit();
}

void PlayerData_Battle::SetDataAi() {
    const PlayerData_Battle& player = *BattleCtr::instance->selfData;
    playerName = GetRandomName();
    txIndex = chance().range(0, skinPictures::kAvatarCount);
    totalCount = drawMatchesNear(player.totalCount);
    winCount = drawWinsIn(totalCount);
    // The tables cover 0 to 16 wins: 10 wins, for example, give tier 2, division 1 and 2 stars.
    if (winCount < std::ssize(rank1_16)) {
        setRung({rank1_16[winCount], rank2_16[winCount], rank3_16[winCount]});
    } else {
        setRung(drawRungNear(player.rung()));
    }
}

void PlayerData_Battle::ChangeRankStar(bool add) {
    if (add) {
        return storeRung(rung().afterWin());
    }
    // Counted at the start, so a match that is never finished still counts; from kFirstTierAtStake
    // the rank changes here as well.
    countMatch();
    if (rung().tier >= Rung::kFirstTierAtStake) {
        storeRung(rung().afterMatchStart());
    }
}

void PlayerData_Battle::TestRankBtn() {
    if (self && rank_1 < Rung::kTopTier) {
        plainStore().setInt(rank1Key, ++rank_1);
    }
}

void PlayerData_Battle::countMatch() {
    plainStore().setInt(totalKey, ++totalCount);
    FlurryEvents::instance->BattleEvents("TotalMatch");
    if (totalCount == 2 || totalCount == 10) {
        FlurryEvents::instance->BattleEvents("Match" + std::to_string(totalCount));
    }
}

void PlayerData_Battle::setRung(Rung place) {
    rank_1 = place.tier;
    rank_2 = place.division;
    rank_3 = place.stars;
}

void PlayerData_Battle::storeRung(Rung place) {
    setRung(place);
    plainStore().setInt(rank1Key, rank_1);
    plainStore().setInt(rank2Key, rank_2);
    plainStore().setInt(rank3Key, rank_3);
    changed.emit();
}

} // namespace vialmix
