/*
 * Builds the pipe HUD and fills in the pointers that `GameUIForm` works with. `addPipeHud` makes
 * the skip and calendar buttons at once, in the scene's own HUD and feature bar, and registers a
 * builder for the rest. The builder sorts widgets by what hides them: the top row and daily limits
 * under `tipActHideObj`, the tools under `Btn_Bottom`, and the captions and guide directly on the
 * root. Widgets that replace each other share a slot, and the form decides which one shows.
 */
#include "pipes/hud/GameUIView.h"

#include "core/localisation/LanguageText.h"
#include "core/state/Boosters.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "pipes/GameManager_W.h"
#include "pipes/hud/GameUIForm.h"
#include "pipes/play/AnswerPlayback.h"
#include "ui/forms/UIManager.h"
#include "ui/game/PlayScene.h"
#include "ui/hud/FeatureBar.h"
#include "ui/hud/ToolRow.h"
#include "ui/motion/FingerMoveTool.h"
#include "ui/theme/Theme.h"
#include "ui/views/BtnTipCtr.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/SkipBtnActCtr.h"

namespace vialmix {
namespace {

constexpr Slot kDailyTitle{{0, -68}, {400, 70}, Anchor::Top};
constexpr Slot kDailyDate{{0, -130}, {440, 60}, Anchor::Top};
// The two pills are 380 wide and centred 230 off the middle, so they span -420 to -40 and 40 to
// 420, with 80 between them.
constexpr Slot kMovePill{{-230, -240}, {380, 88}, Anchor::Top};
constexpr Slot kTimePill{{230, -240}, {380, 88}, Anchor::Top};
/// Just under the strip, so that it never lies on the promotion panel, which rises less than the
/// strip in a taller window; and above the few containers of the first levels.
constexpr float kGuideHeight = 190;
constexpr float kGuideAir = 12;
// Turns an offset from the top edge into a height from the canvas's centre. Were the canvas 2000
// high and the strip 100 tall at -300, its lower edge would be at 1000 - 300 - 50 = 650.
constexpr float kStripBottom = kCanvasSize.y / 2 + hud::kStrip.position.y - hud::kStrip.size.y / 2;
// The slot's position is its middle, hence the half height. With a strip bottom of 650 the middle
// lies at 650 - 12 - 95 = 543, and the caption reaches from 638 down to 448.
constexpr Slot kGuideCaption{{0, kStripBottom - kGuideAir - kGuideHeight / 2}, {940, kGuideHeight}};
constexpr float kCaptionFont = 58;

void addTopRow(GameUIForm& form, Node& top) {
    form.Setting = &theme::iconButton(top, "Setting", "icons/settings", hud::kSettings);
    // Lies in the same slot as `Setting`; `SetUICG` picks one of them by mode.
    form.Back = &theme::iconButton(top, "Back", "icons/back", hud::kSettings);
    form.Restart = &theme::iconButton(top, "Restart", "icons/restart", hud::kRestart);
    // The form looks these groups up on waking and `SetTopButtons` uses them unchecked, so both
    // buttons must carry one.
    form.Setting->node().attach<CanvasGroup>();
    form.Restart->node().attach<CanvasGroup>();
}

void addDailyCaptions(GameUIForm& form, Node& root) {
    // Hung on the root, so these stay on view during a playback, while the limits vanish with the
    // rest of the top.
    Node& captions = theme::sheet(root, "DailyCaptions").setActive(false);
    form.dailyCaptions = &captions;
    form.DCTitle = &theme::label(captions, formText("daily_challenge"), kDailyTitle, kCaptionFont);
    form.DateText = &theme::label(captions, {}, kDailyDate, theme::kBodyFont);
}

void addLimits(GameUIForm& form, Node& top) {
    Node& limits = theme::sheet(top, "DailyLimits").setActive(false);
    form.dailyLimits = &limits;
    form.MoveText = theme::pill(limits, "Moves", "icons/moves", kMovePill).amount;
    form.TimeText = theme::pill(limits, "Time", "icons/clock", kTimePill).amount;
}

void addAnswerTool(GameUIForm& form, Node& bar) {
    const auto tool =
        theme::toolButton(bar, "ShowAnswer", boosterKind(BoostType::tip).icon, hud::kHint);
    form.ShowAnswer = tool.button;
    form.answerCount = tool.count;
    form.answerAdBadge = tool.adBadge;
    // One sheet around both badges lets `BtnTipCtr` treat the price as a whole, while `showStock`
    // goes on choosing between count and ad badge inside it.
    form.ShowAnswerAD = &theme::sheet(tool.button->node(), "ShowAnswerAD");
    // The count moves along inside its badge, so `showStock` still finds the badge as the count's
    // parent.
    tool.countBadge->setParent(*form.ShowAnswerAD);
    tool.adBadge->setParent(*form.ShowAnswerAD);
    form.node().attach<BtnTipCtr>().TipBtnObj = form.ShowAnswerAD;
}

void addTools(GameUIForm& form, Node& bar) {
    const auto undo = theme::toolButton(bar, "Undo", boosterKind(BoostType::undo).icon, hud::kUndo);
    form.Undo = undo.button;
    form.UndoCount = undo.count;
    form.UndoAD = undo.adBadge;

    const auto addPipe =
        theme::toolButton(bar, "AddPipe", boosterKind(BoostType::add).icon, hud::kAddTube);
    form.AddPipe = addPipe.button;
    form.AddPipeCount = addPipe.count;
    form.AddPipeAD = addPipe.adBadge;
    // Covers the slot of `AddPipe` and starts hidden; `showPipeAdded` swaps the two.
    form.CantAddPipe = &theme::iconButton(bar, "CantAddPipe", boosterKind(BoostType::add).icon,
                                          hud::kAddTube, theme::Tone::Grey);
    form.CantAddPipe->node().setActive(false);

    addAnswerTool(form, bar);
    // Takes the slot of the answer button, which `BattleGame` hides when it shows this one.
    form.Lose_Battle =
        &theme::iconButton(bar, "Lose_Battle", "icons/flag", hud::kHint, theme::Tone::Red);
    form.Lose_Battle->node().setActive(false);
}

void addGuide(GameUIForm& form, Node& root) {
    form.GuideText = &theme::sceneLabel(root, {}, kGuideCaption, kCaptionFont);
    form.ClickAnim = &root.add("ClickAnim").setActive(false);
    theme::hand(*form.ClickAnim, "hand", {0, 0}).attach<FingerMoveTool>();
}

void addPlayback(GameUIForm& form, Node& root, AnswerPlayback& playback) {
    ReplayBar& bar = form.playbackBar;
    bar = ReplayBar::build(root, "EndDCAutoPlay_btn");
    bar.separator = " / ";
    form.tipActShowObj = bar.root;
    form.SolutionText = bar.caption;
    // Stop and leave are bound here, straight to the playback. The pause and play buttons are
    // bound by the form itself in `bindButtons`.
    bar.stop->clicked.connect(&playback, &AnswerPlayback::StopTipAct);
    bar.leave->clicked.connect(&playback, &AnswerPlayback::EndDCAutoPlay_btn);
}

GameUIForm& buildForm(Node& root, GameManager_W& game) {
    GameUIForm& form = root.attach<GameUIForm>(game);
    // The level caption and the battle title occupy the same slot, so the title starts hidden.
    form.LevelText = &theme::sceneLabel(root, {}, hud::kLevelCaption);
    bindLevelCaption(*form.LevelText);
    form.battleTitle = &theme::sceneLabel(root, viewText("battle_caption"), hud::kLevelCaption)
                            .node()
                            .setActive(false);
    addDailyCaptions(form, root);

    form.tipActHideObj = &theme::sheet(root, "tipActHideObj");
    addTopRow(form, *form.tipActHideObj);
    addLimits(form, *form.tipActHideObj);
    form.Btn_Bottom = &theme::sheet(root, "Btn_Bottom");
    form.Btn_Bottom->attach<ToolRow>();
    addTools(form, *form.Btn_Bottom);
    addGuide(form, root);
    // The playback is dereferenced here, so the game must have it before the form is built.
    addPlayback(form, root, *game.playback);
    return form;
}

} // namespace

void addPipeHud(PlayScene& scene, GameManager_W& game) {
    scene.views.passBtn = &addSkipButton(scene.hud);
    Button& calendar = theme::iconButton(scene.features.slot(hud::Feature::Daily), "DailyChallenge",
                                         "icons/calendar", {{0, 0}, hud::kIconButtonSize});
    Node& dot = theme::noticeDot(calendar.node(), "DailyChallengeDot");

    // The builder outlives this call. Its captures refer to the game and to scene nodes, not to
    // locals, so those must live as long as the template can be used.
    const auto build = [&game, &calendar, &dot](Node& root) -> UIForm& {
        GameUIForm& form = buildForm(root, game);
        // Both pointers have to be in place before the form wakes, because `bindButtons` connects
        // the calendar button.
        form.DailyChallenge = &calendar;
        form.DailyChallengeDot = &dot;
        return form;
    };
    scene.forms->addTemplate(GameUIForm::kId, build);
}

} // namespace vialmix
