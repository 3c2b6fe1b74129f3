/*
 * Chooses what follows a win, the rank list or the win view, and asks for an interstitial when one
 * is due.
 */
#include "ui/game/WinHandOver.h"

#include "core/services/ads/ADManager.h"
#include "core/services/ads/ADTimeTool.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "ui/game/GameEvents.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr int kFirstLevelWithAds = 5;

} // namespace

void showRankOrWinView() {
    // Listeners receive this by reference and set it if they open the list. With ranks switched
    // off or nobody listening it stays false, so the player still gets the win view.
    bool rankListOpened = false;
    if (ContrastTestCtr::V35IsRank()) {
        gameEvents().rankMayRise.emit(rankListOpened);
    }
    if (!rankListOpened) {
        GameSenceViewCtr::instance->openWinView();
    }
}

void requestInterstitialIfDue() {
    if (GameState::chosenLevel() >= kFirstLevelWithAds && ADTimeTool::allowsInterstitial()) {
        ADManager::Instance->showInterstitialAd();
    }
}

} // namespace vialmix
