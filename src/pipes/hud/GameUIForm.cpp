/*
 * Runs the HUD by switching ready-made nodes on and off and passing taps on to the boosters, the
 * playback, the game or another form. Three things decide what shows: the mode and battle flag
 * through `SetUICG`, the tool switches, and the playback pair `ShowAnswerPage` and
 * `HideAnswerBox`. `Undo` doubles as the sign that the tools are on view, so `SetTools` has to run
 * before the methods that read it. Stock counts are read afresh from the saved state rather than
 * pushed by whoever changes them.
 */
#include "pipes/hud/GameUIForm.h"

#include "core/localisation/LanguageText.h"
#include "core/services/analytics/FlurryManager.h"
#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "core/state/SaveHandler.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "pipes/GameManager_W.h"
#include "pipes/board/PipeManager.h"
#include "pipes/play/AnswerPlayback.h"
#include "pipes/play/DailyLimits.h"
#include "pipes/play/PipeBoosters.h"
#include "ui/forms/BackHandler.h"
#include "ui/forms/PopMsgHandler.h"
#include "ui/forms/UIManager.h"
#include "ui/game/GameEvents.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

constexpr int kFirstDailyLevel = 11;
constexpr int kGoldBackground = 6;
constexpr int kHudSortOrder = 1;
constexpr int kMostDots = 3;
constexpr float kCaptionOutline = 5;

void showStock(Text& count, Node& adBadge, int stock) {
    // A temporary `ToolButton` is filled with just what `showStock` needs. The count badge is
    // taken to be the count's direct parent, so nothing may be put between the two.
    theme::ToolButton{.countBadge = count.node().parent(), .count = &count, .adBadge = &adBadge}
        .showStock(stock);
}

} // namespace

void GameUIForm::onWake() {
    // `AnswerPlayback` reaches the HUD and its replay bar through this handle.
    instance = this;
    DOTweenUIForm::onWake();
    cg_Setting = Setting->node().get<CanvasGroup>();
    cg_Restart = Restart->node().get<CanvasGroup>();
    bindButtons();
}

void GameUIForm::bindButtons() {
    // The boosters must already be set on the game, as the tool buttons are bound straight to
    // them.
    PipeBoosters* boosters = game_.boosters;
    Undo->clicked.connect(boosters, &PipeBoosters::OnUndoButtonDown);
    AddPipe->clicked.connect(boosters, &PipeBoosters::OnAddPipeButtonDown);
    CantAddPipe->clicked.connect(boosters, &PipeBoosters::OnAddPipeButtonDown);
    ShowAnswer->clicked.connect(boosters, &PipeBoosters::OnShowAnswerButtonDown);
    Lose_Battle->clicked.connect(this, &GameUIForm::OnLoseBattleClick);
    Restart->clicked.connect(this, &GameUIForm::OnRestartClick);
    Setting->clicked.connect(this, &GameUIForm::OnSettingClick);
    Back->clicked.connect(this, &GameUIForm::OnBackClick);
    DailyChallenge->clicked.connect(this, &GameUIForm::OnDailyChallengeClick);
    playbackBar.tipActZt->clicked.connect(this, &GameUIForm::OnZtTipClick);
    playbackBar.tipActPlay->clicked.connect(this, &GameUIForm::OnZtTipClick);
}

void GameUIForm::onStart() {
    ToolsHandler();
    // The template gets its skin before the first level starts, so that pipes made from it for
    // that level already wear it.
    game_.board->SetPipeTemplateSkin(dataManager().ShopData.GetCurrentSkinData());
    game_.StartLevel(false, false);
    canvas().setSortOrder(kHudSortOrder);
}

void GameUIForm::OnAnimationIn() {
    // Painted as the form comes in and not once on waking, because the chosen background can
    // change in between.
    paintDailyCaptions();
    game_.board->UpdateAllWater();
    DOTweenUIForm::OnAnimationIn();
}

void GameUIForm::paintDailyCaptions() {
    const bool onGold = dataManager().ShopData.CurrentBackground == kGoldBackground;
    for (Text* caption : {DCTitle, DateText}) {
        // The outline keeps white readable on the other light backgrounds.
        caption->setColor(onGold ? kBlack : kWhite)
            .setOutline(palette::kInk, onGold ? 0 : kCaptionOutline);
    }
}

void GameUIForm::SetUICG(GameMode gameMode) const {
    // `Back` and `Setting` share one place in the top row, so exactly one of them may be active.
    const bool daily = gameMode == GameMode::DailyChallenge;
    dailyCaptions->setActive(daily);
    dailyLimits->setActive(daily);
    Back->node().setActive(daily);
    Setting->node().setActive(!daily);
    DailyChallenge->node().setActive(!daily);
    // A daily challenge and a battle each hide the level caption, but only a battle puts a title
    // in its place.
    LevelText->node().setActive(!daily && !game_.isBattle);
    battleTitle->setActive(game_.isBattle);
    DailyChallengeDot->setActive(dataManager().DotCanShow());
    // The answer button must not appear while the tools are hidden, and `Undo` tells whether they
    // are. In a battle it stays off, as `Lose_Battle` has its place.
    ShowAnswer->node().setActive(Undo->node().active() && !game_.isBattle);
}

void GameUIForm::SetTopButtons(bool on) {
    // The canvas group is separate from the button's own interactable flag, which `SetAllButtons`
    // sets. A tap on `Setting` therefore needs both switches on.
    cg_Setting->setBlocksRaycasts(on);
    cg_Restart->setBlocksRaycasts(on);
    UIManager::Instance()->BackHandler->CanBack = on;
}

void GameUIForm::BattleGame(bool isBattle) const {
    ShowAnswer->node().setActive(!isBattle);
    Lose_Battle->node().setActive(isBattle);
}

void GameUIForm::SetTools(bool on) {
    for (Button* button : {Undo, AddPipe, ShowAnswer, Restart}) {
        button->node().setActive(on);
    }
}

void GameUIForm::SetAllButtons(bool on) {
    for (Button* button : {Undo, AddPipe, ShowAnswer, Setting}) {
        button->setInteractable(on);
    }
}

void GameUIForm::showPipeAdded(bool added) const {
    // Call this after `SetTools`, which turns `AddPipe` on without regard to whether the pipe was
    // added. With the tools hidden, both versions of the button stay off.
    const bool toolsShow = Undo->node().active();
    AddPipe->node().setActive(toolsShow && !added);
    CantAddPipe->node().setActive(toolsShow && added);
}

void GameUIForm::refreshLevelText() const {
    // Runs the handler of a language change by hand, to have the caption worked out again in the
    // same language.
    LevelText->node().get<LanguageText>()->LanguageCtr_changeEvent();
}

Node* GameUIForm::toolNode(BoostType booster) const {
    switch (booster) {
    case BoostType::undo:
        return &Undo->node();
    case BoostType::add:
        return &AddPipe->node();
    case BoostType::tip:
        return &ShowAnswer->node();
    case BoostType::pass:
        // The pipe game skips from its level-end form, not from the board.
        return nullptr;
    }
    // Reached only by a value that none of the cases names.
    return nullptr;
}

void GameUIForm::ToolsHandler() const {
    UpdateUndoCount();
    UpdateAddPipeCount();
    showStock(*answerCount, *answerAdBadge, GameState::tipHint.GetValue());
}

void GameUIForm::UpdateUndoCount() const {
    showStock(*UndoCount, *UndoAD, dataManager().UserData.Undo);
}

void GameUIForm::UpdateAddPipeCount() const {
    showStock(*AddPipeCount, *AddPipeAD, dataManager().UserData.AddPipe());
}

void GameUIForm::ShowAnswerPage() {
    // The restart comes first because the recorded solution is a list of taps that fits the
    // level's opening layout, not a board in mid-play.
    game_.GameRestart(true);
    Btn_Bottom->setActive(false);
    HideTopBtns();
    game_.playback->StartDCAutoPlay();
    solutionTextCo = startRoutine(SolutionTextCo());
}

Routine GameUIForm::SolutionTextCo() const {
    const std::string caption = formText("presenting_solution").text();
    // The count goes 0, 1, 2, 3, 1, 2, 3 and so on: after 3, 3 % 3 + 1 gives 1, so the bare
    // caption shows only at the start. The loop has no end of its own, and `HideAnswerBox` stops
    // it.
    for (int dots = 0;; dots = dots % kMostDots + 1) {
        SolutionText->setText(caption + std::string(dots, '.'));
        co_await seconds(1);
    }
}

void GameUIForm::HideAnswerBox(GameMode) {
    // Takes back what `ShowAnswerPage` hid, alike for every mode.
    Btn_Bottom->setActive(true);
    ShowTopBtns();
    stopRoutine(solutionTextCo);
}

void GameUIForm::ShowTopBtns() const {
    tipActHideObj->setActive(true);
    tipActShowObj->setActive(false);
}

void GameUIForm::HideTopBtns() const {
    tipActHideObj->setActive(false);
    tipActShowObj->setActive(true);
}

void GameUIForm::OnRestartClick() {
    game_.GameRestart(false);
}

void GameUIForm::OnLoseBattleClick() {
    gameEvents().battleResigned.emit();
}

void GameUIForm::OnSettingClick() {
    dataManager().SaveHandler->Save();
    UIManager::Instance()->ShowUIForm(UIFormEnum::SettingsUIForm);
    FlurryManager::Instance()->OnClickSetting();
}

void GameUIForm::OnBackClick() {
    // The game may refuse to settle. Then nothing is saved, the countdown runs on and the calendar
    // stays shut.
    if (game_.settleBeforeLeaving()) {
        dataManager().SaveHandler->Save();
        game_.daily->StopCountDown();
        UIManager::Instance()->ShowUIForm(UIFormEnum::DailyChallengeCalendarUIForm);
    }
}

void GameUIForm::OnDailyChallengeClick() {
    const int level = dataManager().UserData.Level();
    // At level 10 a tap brings only the message, at level 11 it goes on to the calendar.
    if (level < kFirstDailyLevel) {
        UIManager::Instance()->PopMsgHandler->ShowMsgText(formText("dc_locked").text(), "ui/lock");
    } else if (game_.settleBeforeLeaving()) {
        dataManager().SaveHandler->Save();
        FlurryManager::Instance()->OnClickDailyChallenge(level);
        UIManager::Instance()->ShowUIForm(UIFormEnum::DailyChallengeCalendarUIForm);
    }
}

void GameUIForm::OnZtTipClick() const {
    // Pause and play both lead here, since the playback flips its own state.
    game_.playback->ZtTipAct();
}

void GameUIForm::onBackKey() {
    // In a daily challenge the key does what `Back` does, refusal included. Elsewhere this is the
    // bottom form with nothing to return to, so the player is asked about quitting.
    if (game_.isDaily()) {
        OnBackClick();
    } else {
        UIManager::Instance()->ShowUIForm(UIFormEnum::QuitConfirmUIForm);
    }
}

} // namespace vialmix
