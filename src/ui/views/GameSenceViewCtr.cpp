/*
 * Shows the views and buttons of a game scene, and passes on the signals, scene switches and event
 * calls that go with them. Enabling it publishes `instance`, sets which test, battle and rank
 * buttons show, follows the ball-skin changes and picks the pair of win views. From then on the
 * openers hand a stored node to `AllViewTool`, and the win count decides which win view that is.
 * The idle act of the ball skin runs as a named routine, which is stopped before a skin change and
 * started after it.
 */
#include "ui/views/GameSenceViewCtr.h"

#include "core/services/ads/ADManager.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/skins/SkinCtr.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/GameWhData.h"
#include "engine/scene/Engine.h"
#include "ui/game/Game.h"
#include "ui/game/TimerNames.h"
#include "ui/switching/LoadNewSceneActTool.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/LockFlagAct.h"

namespace vialmix {

namespace {

constexpr int kWinsPerMeter = 3;
constexpr float kWinViewLinger = 3;
constexpr TimerName kBallSkinRoutine{"CallBallSkinAct_IE"};
constexpr float kBallSkinPause = 3;
// At 3 seconds a turn these last 29,997 seconds, a little over 8 hours, after which the routine
// ends by itself.
constexpr int kBallSkinTurns = 9999;
/// Only the first ball skin has frames for the idle act.
constexpr int kBallSkinsWithAct = 1;

} // namespace

void GameSenceViewCtr::onEnable() {
    instance = this;
    showTestButtons(false);
    setActiveIfPresent(openTest, GameWhData::instance->isTest);
    setActiveIfPresent(closeTest, GameWhData::instance->isTest);
    if (!isLS) {
        showUnlockedButtons();
    }
    // The two signals bracket a skin change: the first stops the running idle act, the second
    // starts it again if the new skin has one. `onDisable` drops both connections.
    SkinCtr::instance->BeforeChangeBallSkin.connect(this, &GameSenceViewCtr::BeforeChangeSkin);
    SkinCtr::instance->AfterChangeBallSkin.connect(this, &GameSenceViewCtr::CallBallSkinAct);
    chooseWinViews();
    FlurryEvents::instance->ScreenEvent();
}

void GameSenceViewCtr::onStart() {
    ADManager::Instance->SetBannerVisibility(true);
    ADManager::Instance->ShowOpenAds();
}

void GameSenceViewCtr::onDisable() {
    SkinCtr::instance->BeforeChangeBallSkin.disconnect(this);
    SkinCtr::instance->AfterChangeBallSkin.disconnect(this);
}

// Only turns buttons on; one whose level is not reached is left as the scene has it. Under
// `V40IsPK` level 4 shows the battle button and level 3 does not, while `V37IsBattle` alone waits
// for level 20.
void GameSenceViewCtr::showUnlockedButtons() const {
    const int level = GameState::chosenLevel();
    if ((ContrastTestCtr::V37IsBattle() && level >= 20) ||
        (ContrastTestCtr::V40IsPK() && level >= 4)) {
        setActiveIfPresent(battleBtnObj, true);
    }
    if (ContrastTestCtr::V35IsRank() && level >= 5) {
        setActiveIfPresent(rankBtnObj, true);
    }
}

// Must run before `winViewOf` is asked, which reads the pair set here. The pair in use gets the
// same two names in either test group, so code that finds screens by node name, as
// `ScreenDirectory` does, need not know the group. If one of the pair is none, neither is renamed.
void GameSenceViewCtr::chooseWinViews() {
    const ContrastTestType_v30 group = ContrastTestCtr::instance->_contrastTestType_v30;
    const bool useNew = group == ContrastTestType_v30::contrast_10 ||
                        group == ContrastTestType_v30::contrast_spin10;
    winView = useNew ? winView_new : winView_old;
    winView_ct = useNew ? winView_ct_new : winView_ct_old;
    if (winView && winView_ct) {
        winView->setName("winView");
        winView_ct->setName("winView_ct");
    }
}

void GameSenceViewCtr::OpenRateView() const {
    AllViewTool::open(rateView);
}

void GameSenceViewCtr::OpenBoostBuyView() const {
    AllViewTool::open(boostBuyView_ct_withTip);
}

void GameSenceViewCtr::OpenSettingView() {
    AllViewTool::open(ContrastTestCtr::V38IsTw() ? settingView_ct : settingView);
}

void GameSenceViewCtr::OpenShopView() {
    AllViewTool::open(ContrastTestCtr::V35IsGz() ? shopView_gzct : shopView);
}

void GameSenceViewCtr::OpenNetView() const {
    AllViewTool::open(netView);
}

void GameSenceViewCtr::OpenSpinView() const {
    AllViewTool::open(spinView);
}

void GameSenceViewCtr::OpenWaterView() const {
    AllViewTool::open(vialmixView);
}

void GameSenceViewCtr::OpenLanguageTestView() const {
    AllViewTool::open(languageTestView);
}

// A stored skip is spent before the level is skipped. With `passHint` at 1 this call takes it to 0
// and skips; the next call finds 0 and opens `passView`.
void GameSenceViewCtr::OpenPassView() const {
    if (GameState::passHint.GetValue() > 0) {
        GameState::passHint.ChangeValue(-1);
        Game::current()->skipLevel();
    } else {
        AllViewTool::open(passView);
    }
}

void GameSenceViewCtr::OpenTestBtns() {
    setActiveIfPresent(openTest, false);
    showTestButtons(true);
}

void GameSenceViewCtr::CloseTestBtns() {
    setActiveIfPresent(openTest, true);
    showTestButtons(false);
}

void GameSenceViewCtr::showTestButtons(bool show) {
    for (Node* button : {testBtn1, testBtn2, testBtn3}) {
        setActiveIfPresent(button, show);
    }
    for (Node* button : testBtns) {
        // These stay hidden in the pipes game even when the others are shown; hiding works in
        // every game.
        setActiveIfPresent(button, show && !Game::currentIs(GameKind::Pipes));
    }
}

void GameSenceViewCtr::LockBtn(int reason) const {
    // The flag may still be up from an earlier tap, so it is turned off first to make
    // `LockFlagAct` start afresh. The index has to be set before the flag is turned on, because
    // its `onEnable` reads it.
    lockFlag->setActive(false);
    lockFlag->get<LockFlagAct>()->index = reason;
    lockFlag->setActive(true);
}

// Wins 3 and 6 give `winView_ct`, wins 4 and 5 give `winView`; a count of 0 also divides evenly
// and gives `winView_ct`.
Node* GameSenceViewCtr::winViewOf(int wins) const {
    return wins % kWinsPerMeter == 0 ? winView_ct : winView;
}

Node* GameSenceViewCtr::currentWinView() const {
    return winViewOf(Game::current()->wins());
}

void GameSenceViewCtr::openWinView() const {
    AllViewTool::open(currentWinView());
}

// Follows the same rule as `currentWinView`, so `wins` must be the count that the game will have
// when the view opens. Without a controller or a view there is nothing to prepare.
void GameSenceViewCtr::prepareWinView(int wins) {
    if (Node* view = instance ? instance->winViewOf(wins) : nullptr) {
        engine().prepareToShow(*view);
    }
}

bool GameSenceViewCtr::isWinViewOpen() const {
    return (winView && winView->active()) || (winView_ct && winView_ct->active());
}

void GameSenceViewCtr::AdToGetCoin() {
    multiplierAdPaid.emit();
    // The win view stays up for 3 more seconds after the reward is announced, then `InvokePlay`
    // frees the taps and closes it.
    invoke(kInvokePlayCall, kWinViewLinger, &GameSenceViewCtr::InvokePlay);
}

void GameSenceViewCtr::InvokePlay() {
    Game::current()->unblockTaps();
    // Both groups' views and the bonus view are closed, so it does not matter which one was open.
    for (Node* view : {winView_old, winView_ct_old, winView_new, winView_ct_new, winView_Bonus}) {
        AllViewTool::close(view);
    }
}

void GameSenceViewCtr::InvokePlay2() const {
    if (Game::currentIs(GameKind::Bottles)) {
        Game::current()->unblockTaps();
    } else {
        levelStartHookWanted.emit();
    }
}

void GameSenceViewCtr::LoadWaterGame() {
    LoadNewSceneActTool::instance->request(LoadNewSceneActTool::LoadType::emojiToWater);
}

void GameSenceViewCtr::LoadMainGame() {
    LoadNewSceneActTool::instance->request(LoadNewSceneActTool::LoadType::waterToEmoji);
}

void GameSenceViewCtr::CtWaterBtnEventClose() {
    FlurryEvents::instance->CtWaterBtnEvent(true);
}

void GameSenceViewCtr::CtWaterBtnEventPlay() {
    FlurryEvents::instance->CtWaterBtnEvent(false);
}

bool GameSenceViewCtr::playsBallSkinAct() const {
    return !SkinCtr::instance->isBonusLevel && ContrastTestCtr::V32IsSpinAct();
}

void GameSenceViewCtr::BeforeChangeSkin() {
    if (playsBallSkinAct()) {
        stopRoutine(kBallSkinRoutine);
    }
}

void GameSenceViewCtr::CallBallSkinAct() {
    // Nothing starts on a bonus level, outside the `V32IsSpinAct` group, or for a skin id of 1 or
    // more.
    if (playsBallSkinAct() && SkinCtr::instance->BallSkinID() < kBallSkinsWithAct) {
        startRoutine(kBallSkinRoutine, CallBallSkinAct_IE());
    }
}

void GameSenceViewCtr::ReCallBallSkinAct() {
    BeforeChangeSkin();
    CallBallSkinAct();
}

Routine GameSenceViewCtr::CallBallSkinAct_IE() const {
    for (int turn = 0; turn < kBallSkinTurns; ++turn) {
        // The pause comes first, so a restart puts the next turn a full 3 seconds away.
        co_await seconds(kBallSkinPause);
        ballSkinTurn.emit();
    }
}

} // namespace vialmix
