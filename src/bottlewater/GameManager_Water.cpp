/*
 * Starts the levels of the bottle game and passes requests from the rest of the game on to its
 * players. `Play` blocks taps, clears what is left of the old level and loads the new one. After a
 * short delay `SetBottleSize` places the bottles, may offer a prompt and lets taps through again.
 * Where two games alternate, both steps can leave for the ball scene instead.
 */
#include "bottlewater/GameManager_Water.h"

#include "bottlewater/GuideCtr_Water.h"
#include "bottlewater/play/WaterBoosters.h"
#include "bottlewater/play/WaterPours.h"
#include "bottlewater/play/WaterReferee.h"
#include "bottlewater/play/WaterTaps.h"
#include "core/services/ads/ADManager.h"
#include "core/services/ads/ADTimeTool.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/Boosters.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "platform/Preferences.h"
#include "ui/game/BoosterPayment.h"
#include "ui/game/GameEvents.h"
#include "ui/game/LevelPrompts.h"
#include "ui/game/TimerNames.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

constexpr float kLayoutDelay = 0.07f;
constexpr int kLastRatingLevel = 20;

/// The first two prompts stand at levels of the game, and the last at the plain copy of the level
/// that the variant's wins write. The daily first-win gift is not offered here.
const char* ratingKeyOfTheVariant() {
    const int level = GameState::chosenLevel();
    // Level 20 is skipped here even when it is the chosen one, and depends on the stored copy
    // alone. With 20 chosen and 7 stored the result is null; with 20 stored, any chosen level
    // without a key of its own gets the key of 20.
    if (level != kLastRatingLevel && ratingKey(level)) {
        return ratingKey(level);
    }
    const bool wonItsWay = plainStore().getInt(kLevelPlayingKey) == kLastRatingLevel;
    return wonItsWay ? ratingKey(kLastRatingLevel) : nullptr;
}

/// Where the two games take turns, leaves for the ball scene if the level belongs there.
bool handBackToBalls() {
    if (!ContrastTestCtr::V33IsWaterIn() || GameState::isWaterLv_CtWaterIn()) {
        return false;
    }
    GameSenceViewCtr::instance->LoadMainGame();
    return true;
}

} // namespace

void GameManager_Water::onEnable() {
    instance = this;
    becomeCurrent(*this);
}

void GameManager_Water::Play(bool isRestart, bool isPreLoad) {
    if (!isPreLoad && handBackToBalls()) {
        return;
    }
    hud.mask->setActive(true);
    if (isRestart && ADTimeTool::allowsInterstitial()) {
        ADManager::Instance->showInterstitialAd();
    }
    // Running pours, recorded moves and the lifted bottle all belong to the old board, so they go
    // before `LoadLevel` fills the bottles again.
    pours->abandonAll();
    history.clear();
    taps->deselect();
    level.LoadData(isRestart);
    hud.refreshCaption();
    board.LoadLevel(level.data);
    // A restart within the delay would otherwise leave two layout calls pending.
    cancelInvoke(kSetBottleSizeCall);
    invoke(kSetBottleSizeCall, kLayoutDelay, &GameManager_Water::SetBottleSize);

    GameState::undoHint.SetValue(kUndosPerLevel);
    hud.offerExtraBottle(board.places.hasRoom());
    referee->watchNewLevel();
    offerWheelAtItsLevel();
    FlurryEvents::instance->LevelStartEvent();
    gameEvents().levelStarted.emit();
}

void GameManager_Water::SetBottleSize() {
    // A pour keeps to the places that it was given at its start.
    pours->landAll();
    board.SetBottleSize_four();
    taps->deselect();
    // On a won board this neither prompts nor lifts the mask.
    if (!referee->isWon()) {
        FirstSetBall_IE();
        GuideCtr_Water::instance->CheckGuide();
        unblockTaps();
    }
}

void GameManager_Water::FirstSetBall_IE() {
    // The hand-back is tested first, so a start that leaves for the ball scene does not use up the
    // flag. A preloaded ball level, which `Play` let through, leaves at this point.
    if (handBackToBalls() || std::exchange(isDonotShowView, false)) {
        return;
    }
    offerRating(ratingKeyOfTheVariant());
}

int GameManager_Water::wins() const {
    return referee->winCount;
}

void GameManager_Water::unblockTaps() {
    hud.mask->setActive(false);
}

void GameManager_Water::addUndos(int count) {
    GameState::undoHint.ChangeValue(count);
}

void GameManager_Water::refillUndos() {
    GameState::undoHint.SetValue(kUndosAfterAnAd);
}

void GameManager_Water::grantContainer() {
    boosters->AddBottle();
}

void GameManager_Water::grantTutorialContainer() {
    boosters->AddBottle_Guide4();
}

void GameManager_Water::skipLevel() {
    boosters->PassCallBack();
}

BoardSnapshot GameManager_Water::snapshot() const {
    BoardSnapshot shot = board.places.snapshotOf(board.position(), taps->selectBottle);
    shot.level = WaterLevel::number();
    // The wait for the layout counts as moving too, since the bottles are not yet in their places.
    shot.moving = pours->nowMoveCount > 0 || isInvoking(kSetBottleSizeCall);
    return shot;
}

void GameManager_Water::setMoveHints(bool on) {
    if (on) {
        taps->HintCheck();
    } else {
        taps->HideAllHint();
    }
}

void GameManager_Water::forceWin() {
    referee->Win();
}

} // namespace vialmix
