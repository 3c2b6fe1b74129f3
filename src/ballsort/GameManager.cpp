/*
 * Starts the levels of the ball game and answers the Game interface, mostly by passing calls on to
 * the board, taps, flights, boosters, referee and replay. Play loads a level at once, but its
 * layout follows after a short delay in SetBottleSize. That runs the level-start hook or, for a
 * preload, just places the balls. The hook handles tutorials, starts the routine that places the
 * balls and asks for a prompt. isFirstSetBall and isDonotShowView carry the choices of a start
 * over to these later steps, and the parts must all be set before the first Play.
 */
#include "ballsort/GameManager.h"

#include "ballsort/board/BallBoard.h"
#include "ballsort/bonus/BonusCtr.h"
#include "ballsort/play/BallBoosters.h"
#include "ballsort/play/BallFlights.h"
#include "ballsort/play/BallReferee.h"
#include "ballsort/play/BallTaps.h"
#include "ballsort/replay/BallReplay.h"
#include "challenges/tutorial/GuideCtr.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/skins/SkinCtr.h"
#include "core/state/Boosters.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/OnceFlag.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/game/BoosterPayment.h"
#include "ui/game/GameEvents.h"
#include "ui/game/LevelPrompts.h"
#include "ui/game/TimerNames.h"
#include "ui/game/WinHandOver.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

constexpr TimerName kFirstSetBallRoutine{"FirstSetBall"};

constexpr float kLayoutDelay = 0.07f;
constexpr float kPlacementDelay = 0.03f;

constexpr int kWaterOfferLevel = 12;
constexpr int kPlainBallSkinLevel = 16;
constexpr std::string_view kWaterOfferedKey = "is_water";

void offerWaterMode() {
    // The once-flag is asked for last, so it is taken only when the offer is really made. Asked
    // first, it would be used up on an earlier level, and level 12 would offer nothing.
    if (ContrastTestCtr::V33IsWaterBtn() && GameState::chosenLevel() == kWaterOfferLevel &&
        takeOnceFlag(kWaterOfferedKey)) {
        GameSenceViewCtr::instance->OpenWaterView();
    }
}

} // namespace

void GameManager::onEnable() {
    instance = this;
    becomeCurrent(*this);
}

void GameManager::onStart() {
    if (isLS) {
        startLevel();
    }
}

void GameManager::Play(LevelStart start) {
    // A restart for the replay, or for the player after it, is not the player's own, so it shows
    // no skip button and asks for no interstitial.
    const bool isPlayersRestart = start.isRestart && !start.isTipAct && !start.isTipActOver;
    hud.skipBtnObj->setActive(isPlayersRestart);
    // Leaves before LoadLevel, so the ball board keeps what it had while the water game takes
    // over.
    if (!start.isPreLoad && ContrastTestCtr::V33IsWaterIn() && GameState::isWaterLv_CtWaterIn()) {
        GameSenceViewCtr::instance->LoadWaterGame();
        return;
    }
    const int current = GameState::chosenLevel();
    if (ContrastTestCtr::instance->_contrastTestType_ball == ContrastTestType_Ball::contrast &&
        current == kPlainBallSkinLevel) {
        SkinCtr::instance->InitBallSkin_Ct();
    }
    if (isPlayersRestart && !isBattle) {
        isDonotShowView = true;
        requestInterstitialIfDue();
    }

    // Comes before the steps below because they read the new level: showMode its bonus time,
    // offerExtraBottle the room on the new board.
    LoadLevel(start);
    showMode(start.isRestart);
    replay->levelStarted();
    // Set, not added, so undos left over from the last level are not carried into this one.
    GameState::undoHint.SetValue(kUndosPerLevel);
    hud.offerExtraBottle(board->places.hasRoom());
    referee->watchNewLevel();

    offerWheelAtItsLevel();
    FlurryEvents::instance->LevelStartEvent();
    // Sent last, so listeners find the undos and the HUD ready. The balls are not placed yet, as
    // the layout waits for kLayoutDelay.
    gameEvents().levelStarted.emit();
}

void GameManager::LoadLevel(const LevelStart& start) {
    // Flights keep to the places they were given, which belong to the old level, so they go before
    // the board changes.
    flights->abandonAll();
    flights->flipMoveCount = 0;
    history.clear();
    isTipActing = start.isTipAct;
    isFirstSetBall = !start.isPreLoad;
    // Must be set before the board loads, since balls read it when they take a skin or show their
    // mark.
    SkinCtr::instance->isBonusLevel = mode() == PlayMode::Bonus;

    level.LoadData(mode(), start.isRestart);
    board->LoadLevel(level.data);
    taps->deselect();
    // On a quick second start the placing routine or the layout call of the first may still be
    // waiting. Left alone, either would act on the new board ahead of its time.
    stopRoutine(kFirstSetBallRoutine);
    cancelInvoke(kSetBottleSizeCall);
    invoke(kSetBottleSizeCall, kLayoutDelay, &GameManager::SetBottleSize);
}

void GameManager::showMode(bool isRestart) const {
    hud.lvTxt->node().setActive(mode() == PlayMode::Normal);
    hud.refreshCaption();
    bonusTitle->setActive(mode() == PlayMode::Bonus);
    battleTitle->setActive(isBattle);
    if (mode() == PlayMode::Bonus) {
        bonus->PreSetObjs(level.bonusTime);
        bonus->InvokeHfAct();
    }
    if (isBattle) {
        gameEvents().battleLevelRead.emit(isRestart);
    }
}

void GameManager::SetBottleSize() {
    // A flight keeps to the places that it was given at its start.
    flights->landAll();
    taps->deselect();
    board->SetBottleSize_four();
    // Holds for the first layout after a full start; FirstSetBall clears it, so later layouts of
    // the level only place the balls.
    if (isFirstSetBall) {
        FirstSetBall_IE();
    } else {
        board->placeBalls();
    }
}

void GameManager::FirstSetBall_IE() {
    if (GuideCtr::instance && mode() == PlayMode::Normal && !isTipActing) {
        GuideCtr::instance->CheckGuide();
    } else if (GuideCtr::instance && isCoin) {
        // Bonus levels never advance, so no later level would bring the shop for their coins.
        GuideCtr::instance->Show();
    }
    GameSenceViewCtr::instance->ReCallBallSkinAct();
    // The balls are placed after a pause inside the routine, so the prompt below is asked for
    // before they are on the board.
    startRoutine(kFirstSetBallRoutine, FirstSetBall());
    showLevelPrompt();
}

Routine GameManager::FirstSetBall() {
    isFirstSetBall = false;
    // A replay keeps taps off the board itself. Paused under this mask, it could never be resumed.
    hud.mask->setActive(!isTipActing);
    co_await seconds(kPlacementDelay);
    board->FirstSetBall(level.isWh);
    hud.mask->setActive(false);
}

void GameManager::showLevelPrompt() {
    // A battle or a replay returns before the exchange and leaves isDonotShowView set. That is how
    // the flag raised by setBattleMode lasts through the battle's levels and silences the first
    // ordinary start after it.
    if (isBattle || isTipActing || std::exchange(isDonotShowView, false)) {
        return;
    }
    if (!takeBattleUnlock()) {
        offerRatingOrGift(!isCoin);
    }
    offerWaterMode();
}

// A battle outranks isCoin, so a battle fought in a bonus scene counts as Battle.
PlayMode GameManager::mode() const {
    if (isBattle) {
        return PlayMode::Battle;
    }
    return isCoin ? PlayMode::Bonus : PlayMode::Normal;
}

bool GameManager::isReplaying() const {
    return replay->isShowing();
}

int GameManager::wins() const {
    return referee->winCount;
}

void GameManager::addUndos(int count) {
    GameState::undoHint.ChangeValue(count);
}

// Replaces the count where addUndos adds to it: with 2 undos left, the player ends with
// kUndosAfterAnAd, not with 2 more.
void GameManager::refillUndos() {
    GameState::undoHint.SetValue(kUndosAfterAnAd);
}

void GameManager::grantContainer() {
    boosters->AddBottle();
}

void GameManager::grantTutorialContainer() {
    boosters->AddBottle_Guide4();
}

void GameManager::grantReplay() {
    replay->StartTipAct();
}

void GameManager::skipLevel() {
    boosters->PassCallBack();
}

void GameManager::leaveReplay() {
    replay->PassTipAct();
}

Node* GameManager::containerNode(int index) const {
    return board->places.nodeOfBottle(index);
}

BoardSnapshot GameManager::snapshot() const {
    BoardSnapshot shot = board->places.snapshotOf(board->position(), taps->selectBottle);
    shot.level = isBattle ? GameState::battleLevel() : GameState::chosenLevel();
    // Besides balls in flight, this covers a new level from its loading until its balls are
    // placed: first the wait for the layout, then the placing routine.
    shot.moving = flights->nowMoveCount > 0 || isFirstSetBall || hasRoutine(kFirstSetBallRoutine);
    return shot;
}

// Changes only flags and buttons; the board keeps its level until the next Play.
void GameManager::setBattleMode(bool on) {
    isBattle = on;
    hud.answer->node().setActive(!on);
    resignButton->setActive(on);
    if (on) {
        isDonotShowView = true;
        bonus->CloseBonusObj();
    }
}

void GameManager::endBattle() {
    referee->BattleEnd();
}

void GameManager::setMoveHints(bool on) {
    if (on) {
        taps->HintCheck();
    } else {
        taps->HideAllHint();
    }
}

void GameManager::forceWin() {
    referee->Win(false);
}

} // namespace vialmix
