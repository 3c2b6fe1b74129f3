#include "bottlewater/play/WaterBoosters.h"

#include <optional>

#include "ballsort/shared/BottleBoosters.h"
#include "bottlewater/GameManager_Water.h"
#include "bottlewater/play/WaterPours.h"
#include "bottlewater/play/WaterReferee.h"
#include "bottlewater/play/WaterTaps.h"
#include "core/services/ads/ADManager.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/MoveSave.h"
#include "ui/game/BoosterPayment.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

/// Without an ad the variant only tells the player so: it offers no booster shop in its place.
constexpr AdFallback kNoShop = AdFallback::Notice;

} // namespace

void WaterBoosters::Undo(bool isTest) {
    if (!bottleBoosters::payForUndo(game_.history, isTest, kNoShop)) {
        return;
    }
    // The buttons are covered while water moves, but the developer's are not.
    game_.pours->landAll();
    game_.referee->playGoesOn();
    const MoveSave move = *game_.history.takeLast();
    // A bottle that the undo pours into or out of no longer stands lifted, so it cannot stay the
    // one that the next tap pours from. Any other selection stays as it was.
    const std::optional<int> selected = game_.taps->selectBottle;
    if (selected == move.originBottle || selected == move.targatBottle) {
        game_.taps->deselect();
    } else {
        game_.taps->HideAllHint();
    }
    game_.pours->start(move, true);
}

void WaterBoosters::AdToAddBottle() {
    if (bottleBoosters::payForExtraBottle(game_.hud, kNoShop)) {
        AddBottle();
    }
}

void WaterBoosters::AddBottle() {
    AddBottle_Guide4();
    game_.referee->playGoesOn();
    bottleBoosters::extraBottleAdded(game_.hud);
}

void WaterBoosters::AddBottle_Guide4() {
    if (bottleBoosters::showAnotherPlace(game_.board.places)) {
        game_.SetBottleSize();
    }
}

void WaterBoosters::AdToPass() {
    requestRewardedAd(boosterKind(BoostType::pass).ad, kNoShop);
}

void WaterBoosters::PassCallBack() {
    WaterLevel::advance();
    game_.startLevel();
    AllViewTool::close(GameSenceViewCtr::instance->passView);
    reportUse(BoostType::pass);
}

} // namespace vialmix
