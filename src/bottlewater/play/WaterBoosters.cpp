#include "bottlewater/play/WaterBoosters.h"

#include "bottlewater/GameManager_Water.h"
#include "bottlewater/play/WaterPours.h"
#include "bottlewater/play/WaterReferee.h"
#include "bottlewater/play/WaterTaps.h"
#include "core/services/ads/ADManager.h"
#include "core/services/analytics/FlurryEvents.h"
#include "ui/game/BoosterPayment.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

/// The variant sells no boosters for coins: without an ad, the player is only told so.
constexpr AdFallback kNoShop = AdFallback::Notice;

} // namespace

void WaterBoosters::Undo(bool isTest) {
    if (game_.history.empty() || !(isTest || payForUndo(kNoShop))) {
        return;
    }
    // The buttons are covered while water moves, but the developer's are not.
    game_.pours->landAll();
    game_.referee->playGoesOn();
    game_.taps->deselect();
    game_.pours->start(*game_.history.takeLast(), true);
}

void WaterBoosters::AdToAddBottle() {
    if (!game_.hud.unableAddBottle->active() && payForBottle(kNoShop)) {
        AddBottle();
    }
}

void WaterBoosters::AddBottle() {
    AddBottle_Guide4();
    game_.referee->playGoesOn();
    game_.hud.offerExtraBottle(false);
    FlurryEvents::instance->UseHintEvent("Addtube");
}

void WaterBoosters::AddBottle_Guide4() {
    if (game_.board.places.hasRoom()) {
        game_.board.places.showAnother();
        game_.SetBottleSize();
    }
}

void WaterBoosters::AdToPass() {
    requestRewardedAd(AdType::GameViewPassLevel, kNoShop);
}

void WaterBoosters::PassCallBack() {
    WaterLevel::advance();
    game_.startLevel();
    AllViewTool::close(GameSenceViewCtr::instance->passView);
    FlurryEvents::instance->UseHintEvent("Skip");
}

} // namespace vialmix
