/*
 * Adds the play scene's toasts, the skip and replay dialogs and the offline notice, and stores
 * them in `scene.views` and in the services that show them. The toasts are built hidden and wait
 * to be activated. The three dialogs share one layout from `addNotice`, and each caller adds its
 * own button and stores the view. The offline ticker and its button are added only if there is no
 * connection when `addNetView` runs.
 */
#include "ui/views/CommonViews.h"

#include "core/services/ads/ADManager.h"
#include "core/services/device/WebConnectionChecker.h"
#include "core/state/Boosters.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectClip.h"
#include "engine/widgets/Text.h"
#include "ui/effects/Detail.h"
#include "ui/game/BoosterRewards.h"
#include "ui/game/Game.h"
#include "ui/game/GameEvents.h"
#include "ui/hud/FeatureBar.h"
#include "ui/hud/StripTag.h"
#include "ui/motion/GUITanChuActTool.h"
#include "ui/motion/TopText.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameDiedCtr.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/LockFlagAct.h"
#include "ui/views/ToastCtr.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

constexpr Vec2 kNoticeSize{theme::kDialogWidth, 860};
// On a panel 860 high, whose bottom edge is at -430, this lies below the sentence of `addNotice`,
// which ends at -175.
constexpr Slot kNoticeButton{{0, -280}, theme::kWideButton};
/// Narrow enough together that the words are out of sight at both ends of their way.
constexpr Slot kTicker{hud::kStrip.position, {700, 80}, Anchor::Top};
// In a window 700 wide, these words are wholly out of sight once their centre is (700 + 500) / 2 =
// 600 units from the middle.
constexpr Vec2 kTickerWords{500, 80};

// The tag sits on the toast itself, since this kind lies on the strip whenever it is shown. Only
// the root is returned, so a caller that wants the label has to look it up.
Node& addPoppingToast(Node& parent, const char* name, const Phrase& message) {
    Node& toast = theme::toast(parent, name, message, hud::kStrip).root->setActive(false);
    toast.setTag(kStripTag).attach<GUITanChuActTool>();
    return toast;
}

void addDeadEndToast(PlayScene& scene) {
    // `GameDiedCtr` gets the root, the plate and the words separately. The tag goes on a child
    // instead of the root, because this toast starts near the bottom of the screen, off the strip,
    // and must not count as lying there all the time.
    auto& deadEnd = scene.services.attach<GameDiedCtr>();
    // Over the board and its buttons, but under any dialog.
    Node& toast = theme::box(scene.hud, "deadEndToast", {{0, 290}, {900, 120}, Anchor::Bottom});
    deadEnd.toast = &toast.setActive(false);
    deadEnd.toast_img = &theme::plate(toast, "ui/toast", {{0, 0}, toast.size()});
    deadEnd.toast_txt = &theme::lightLabel(toast, viewText("no_moves_left"), {{0, 0}, {820, 100}});
    // Shown while the toast lies on the strip, so that the promotion panel gives way.
    toast.add("onStrip").setTag(kStripTag);
}

/// A dialog that shows a large icon over one sentence.
DialogView addNotice(PlayScene& scene, const char* name, const char* heading, const char* icon,
                     const char* sentence) {
    const DialogView notice = addDialogView(scene, name, viewText(heading), kNoticeSize);
    // The disc, 260 across by default, spans 40 to 300 above the panel's centre, and the sentence
    // below it spans 15 down to -175, so a longer text has to fit into 190 units.
    theme::medallion(*notice.panel, icon, {0, 170});
    theme::body(*notice.panel, viewText(sentence), {{0, -80}, {760, 190}});
    return notice;
}

void addPassView(PlayScene& scene) {
    const DialogView pass =
        addNotice(scene, "passView", "skip_title", boosterKind(BoostType::pass).icon, "skip_offer");
    pass.tool->closesAtMatchEnd = true;
    // The click only asks for the advert and does not close the view here.
    theme::adButton(*pass.panel, "AdToPass", viewText("skip"), kNoticeButton)
        .clicked.connect(pass.tool, [] { requestRewardedAd(boosterKind(BoostType::pass).ad); });
    scene.views.passView = pass.view;
}

void addReplayEndView(PlayScene& scene) {
    const DialogView end = addNotice(scene, "tipActPassView", "your_turn",
                                     boosterKind(BoostType::tip).icon, "replay_over");
    theme::textButton(*end.panel, "PassTipAct", "icons/play", viewText("play"), kNoticeButton,
                      theme::Tone::Green)
        .clicked.connect(end.tool, &AllViewTool::CloseBtn);
    // Leaving the replay hangs on `closed` and not on the button, so the back key and any other
    // way of hiding the view leave it too. `closed` is not raised while the whole scene is ending,
    // so `Game::current()` is not asked for then.
    end.tool->closed.connect(end.tool, [] { Game::current()->leaveReplay(); });
    scene.views.tipActPassView = end.view;
}

/// A line that passes once over the board, and a button that stays.
void addOfflineHints(PlayScene& scene) {
    Node& ticker = theme::box(scene.hud, "offlineTicker", kTicker);
    ticker.attach<RectClip>();
    ticker.attach<TopText>().txt =
        &theme::sceneLabel(ticker, viewText("no_internet"), {{0, 0}, kTickerWords});

    Button& button =
        theme::iconButton(scene.hud, "OpenNetView", "icons/no_internet", hud::kSpareTool);
    button.clicked.connect(&scene.views, &GameSenceViewCtr::OpenNetView);
    scene.features.showWithBar(button.node());
}

} // namespace

void addToasts(PlayScene& scene) {
    scene.views.lockFlag = &LockFlagAct::build(scene.messages);
    addDeadEndToast(scene);

    auto& toasts = scene.services.attach<ToastCtr>();
    toasts.toast = &addPoppingToast(scene.messages, "toast", viewText("booster_added"));
    toasts.toastGold = &addPoppingToast(scene.messages, "toastGold", viewText("undos_added"));
    // `addPoppingToast` gives back the root alone, so the label is found among its children; the
    // toast has just this one text.
    Text& goldWords = *toasts.toastGold->getInChildren<Text>();
    goldWords.setColor(palette::kGold).setMaterial(Detail::makeSheen()).node().attach<Detail>();

    Node& yourTurn = addPoppingToast(scene.messages, "tipPassToast", viewText("your_turn"));
    // A toast still showing when a level starts would otherwise carry over into it. The capture
    // refers to the node itself, not to a local variable, so it stays valid after this function
    // returns, for as long as the node lives.
    gameEvents().levelStarted.connect(&yourTurn, [&yourTurn] { yourTurn.setActive(false); });
    scene.views.tipPassToast = &yourTurn;
}

void addBoosterViews(PlayScene& scene) {
    scene.services.attach<BoosterRewards>();
    addPassView(scene);
    addReplayEndView(scene);
}

void addNetView(PlayScene& scene) {
    // The dialog is built whether or not there is a connection, so `netView` is set in either
    // case.
    const DialogView net =
        addNotice(scene, "netView", "no_internet", "icons/no_internet", "offline_notice");
    theme::textButton(*net.panel, "okBtn", "icons/tick", viewText("ok"), kNoticeButton)
        .clicked.connect(net.tool, &AllViewTool::CloseBtn);
    scene.views.netView = net.view;

    // Asked anew: the answer stored at the launch stays "offline" after a retry has succeeded.
    if (!WebConnectionChecker::IsInternetAvailable()) {
        addOfflineHints(scene);
    }
}

} // namespace vialmix
