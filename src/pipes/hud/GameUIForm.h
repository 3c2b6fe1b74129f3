#pragma once

#include "pipes/GameMode.h"
#include "ui/forms/DOTweenUIForm.h"
#include "ui/game/Game.h"
#include "ui/hud/ReplayBar.h"

namespace vialmix {

class Button;
class GameManager_W;
class Text;

/// The pipe game's HUD, the bottom form of the stack. It has a normal and a daily layout, and over
/// either the look of a playback. It starts the scene's first level.
class GameUIForm : public DOTweenUIForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::GameUIForm;
    static inline Handle<GameUIForm> instance;

    explicit GameUIForm(GameManager_W& game) : game_(game) {}

    // The top of the screen.
    /// All of it that a playback hides.
    Node* tipActHideObj = nullptr;
    Button* Setting = nullptr;
    Button* Back = nullptr;
    Button* Restart = nullptr;
    Text* LevelText = nullptr;
    /// Stands in for `LevelText` during a battle.
    Node* battleTitle = nullptr;
    /// In the feature bar.
    Button* DailyChallenge = nullptr;
    Node* DailyChallengeDot = nullptr;

    // The daily layout.
    Node* dailyCaptions = nullptr;
    Text* DCTitle = nullptr;
    Text* DateText = nullptr;
    Node* dailyLimits = nullptr;
    Text* MoveText = nullptr;
    Text* TimeText = nullptr;

    // The tools.
    Node* Btn_Bottom = nullptr;
    Button* Undo = nullptr;
    Button* AddPipe = nullptr;
    Button* ShowAnswer = nullptr;
    /// Each tool shows its count, or its ad badge when none is left.
    Text* UndoCount = nullptr;
    Text* AddPipeCount = nullptr;
    Text* answerCount = nullptr;
    Node* UndoAD = nullptr;
    Node* AddPipeAD = nullptr;
    Node* answerAdBadge = nullptr;
    /// Holds the answer's two badges, and shows while the answer has a price.
    Node* ShowAnswerAD = nullptr;
    /// Stands in for `AddPipe` once the level's pipe has been added.
    Button* CantAddPipe = nullptr;
    Button* Lose_Battle = nullptr;

    // The first levels.
    Text* GuideText = nullptr;
    Node* ClickAnim = nullptr;

    // The playback.
    Node* tipActShowObj = nullptr;
    ReplayBar playbackBar;
    Text* SolutionText = nullptr;

    void SetUICG(GameMode gameMode) const;
    /// Lets the settings and restart buttons and the back key act, or not.
    void SetTopButtons(bool on);
    void BattleGame(bool isBattle) const;
    /// Shows or hides the three tools and the restart button.
    void SetTools(bool on);
    /// Makes the three tools and the settings button answer taps, or not.
    void SetAllButtons(bool on);
    void showPipeAdded(bool added) const;
    void refreshLevelText() const;
    /// None for a booster that the board has no button for.
    Node* toolNode(BoostType booster) const;

    /// Shows the stock of every tool. It runs each frame, since prizes and purchases change them.
    void ToolsHandler() const;
    void UpdateUndoCount() const;
    void UpdateAddPipeCount() const;

    /// Restarts the level and plays its solution.
    void ShowAnswerPage();
    void HideAnswerBox(GameMode gameMode);
    void ShowTopBtns() const;
    void HideTopBtns() const;

    void OnRestartClick();
    void OnLoseBattleClick();
    void OnSettingClick();
    void OnBackClick();
    void OnDailyChallengeClick();
    void OnZtTipClick() const;
    void onBackKey() override;

private:
    void onWake() override;
    void onStart() override;
    void onUpdate(float) override { ToolsHandler(); }
    void OnAnimationIn() override;
    void bindButtons();
    void paintDailyCaptions();
    Routine SolutionTextCo() const;

    GameManager_W& game_;
    CanvasGroup* cg_Setting = nullptr;
    CanvasGroup* cg_Restart = nullptr;
    RoutineHandle solutionTextCo;
};

} // namespace vialmix
