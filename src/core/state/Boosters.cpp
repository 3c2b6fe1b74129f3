/*
 * Holds one constant row for each booster and finds it by kind or by the ad that pays for it. Each
 * row refers to its stock in `GameState`, so a change made through a row changes the game's own
 * value.
 */
#include "core/state/Boosters.h"

#include "core/state/GameState.h"
#include "platform/EnumTable.h"

namespace vialmix {
namespace {

constexpr std::array<BoosterKind, kBoosterCount> kBoosters{{
    {BoostType::undo, GameState::undoHint, AdType::GameViewAddUndo, "icons/undo", "booster_undo",
     kUndosPerPurchase, "Undo", "Undo"},
    {BoostType::pass, GameState::passHint, AdType::GameViewPassLevel, "icons/skip", nullptr, 0,
     "Skip", "Skip"},
    {BoostType::add, GameState::addBottleHint, AdType::GameViewAddBottle, "icons/add_tube",
     "booster_tube", 1, "Addtube", "AddTube"},
    {BoostType::tip, GameState::tipHint, AdType::GameViewTip, "icons/hint", "booster_solution", 1,
     nullptr, "Hint"},
}};

// `boosterKind` uses the enum's number as the index, so a row out of order would hand out another
// booster's stock.
static_assert(rowsFollowTheEnum(kBoosters, &BoosterKind::booster));

} // namespace

const BoosterKind& boosterKind(BoostType booster) {
    return kBoosters.at(static_cast<std::size_t>(booster));
}

std::span<const BoosterKind, kBoosterCount> allBoosters() {
    return kBoosters;
}

const BoosterKind* boosterPaidBy(AdType ad) {
    for (const BoosterKind& kind : kBoosters) {
        if (kind.ad == ad) {
            return &kind;
        }
    }
    return nullptr;
}

} // namespace vialmix
