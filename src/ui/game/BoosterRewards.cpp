/*
 * Registers with the shared ad handlers on waking: four rewards that act on the game, and two
 * answers for when no ad can be shown. Each lambda looks up its target when it runs, so a reward
 * goes to the game that is current at that moment.
 */
#include "ui/game/BoosterRewards.h"

#include "core/services/ads/AdHandlers.h"
#include "ui/game/Game.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/ToastCtr.h"

namespace vialmix {

void BoosterRewards::onWake() {
    AdHandlers& ads = adHandlers();
    ads.reward(AdType::GameViewAddUndo) = {this, [] {
                                               Game::current()->refillUndos();
                                               ToastCtr::instance->ShowToastGold();
                                           }};
    ads.reward(AdType::GameViewAddBottle) = {this, [] { Game::current()->grantContainer(); }};
    ads.reward(AdType::GameViewPassLevel) = {this, [] { Game::current()->skipLevel(); }};
    ads.reward(AdType::GameViewTip) = {this, [] { Game::current()->grantReplay(); }};

    ads.showNoAdNotice = {this, [] { GameSenceViewCtr::instance->LockBtn(kNoAd); }};
    ads.openBoostShop = {this, [] { GameSenceViewCtr::instance->OpenBoostBuyView(); }};
}

} // namespace vialmix
