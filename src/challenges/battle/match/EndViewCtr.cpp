/*
 * Refreshes the result view each time it is enabled: an interstitial if one is allowed, then both
 * profiles, then the dressing for the outcome. `isWin`, `selfData` and `aiData` of `BattleCtr`
 * must be final before the view is shown.
 */
#include "challenges/battle/match/EndViewCtr.h"

#include "challenges/battle/BattleCtr.h"
#include "core/services/ads/ADManager.h"
#include "core/services/ads/ADTimeTool.h"

namespace vialmix {

void EndViewCtr::onEnable() {
    if (ADTimeTool::allowsInterstitial()) {
        ADManager::Instance->showInterstitialAd();
    }
    Init();

    const bool won = BattleCtr::instance->isWin;
    // `slideHalvesIn` reads these four, so they have to be chosen before it is called.
    bg11 = won ? bg11_win : bg11_lose;
    bg12 = won ? bg12_win : bg12_lose;
    bg21 = won ? bg21_win : bg21_lose;
    bg22 = won ? bg22_win : bg22_lose;
    win1->setActive(won);
    win2->setActive(won);
    lose1->setActive(!won);
    lose2->setActive(!won);
    slideHalvesIn();
}

void EndViewCtr::Init() {
    showPlayerBadge();
    playerLabels().show(*BattleCtr::instance->selfData);
    Init_AiInfo();
}

void EndViewCtr::Init_AiInfo() {
    // The opponent is shown as stored, not drawn anew, so it stays the one met in the match.
    opponentLabels().show(*BattleCtr::instance->aiData);
}

} // namespace vialmix
