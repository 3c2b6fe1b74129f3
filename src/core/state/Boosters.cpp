#include "core/state/Boosters.h"

#include "core/state/GameState.h"
#include "platform/EnumTable.h"

namespace vialmix {
namespace {

constexpr std::array<BoosterKind, kBoosterCount> kBoosters{{
    {Booster::Undo, GameState::undoHint, AdType::GameViewAddUndo, "icons/undo", "booster_undo",
     kUndosPerPurchase, "Undo", "Undo"},
    {Booster::AddContainer, GameState::addBottleHint, AdType::GameViewAddBottle, "icons/add_tube",
     "booster_tube", 1, "Addtube", "AddTube"},
    {Booster::Answer, GameState::tipHint, AdType::GameViewTip, "icons/hint", "booster_solution", 1,
     nullptr, "Hint"},
    {Booster::Skip, GameState::passHint, AdType::GameViewPassLevel, "icons/skip", nullptr, 0,
     "Skip", "Skip"},
}};

static_assert(rowsFollowTheEnum(kBoosters, &BoosterKind::booster));

} // namespace

const BoosterKind& boosterKind(Booster booster) {
    return kBoosters.at(static_cast<std::size_t>(booster));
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
