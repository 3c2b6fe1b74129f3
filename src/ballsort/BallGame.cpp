/*
 * Builds the ball game under a play scene and wires its parts together. The GameManager is made
 * first, since the later steps store their parts in it. The board and the HUD come before the
 * players, which use both, and the buttons are connected last, when taps, boosters and replay
 * exist. No level is loaded here; the manager does that when it starts.
 */
#include "ballsort/BallGame.h"

#include "ballsort/GameManager.h"
#include "ballsort/board/BallBoard.h"
#include "ballsort/board/BoardView.h"
#include "ballsort/bonus/BonusView.h"
#include "ballsort/effects/BallIdleAct.h"
#include "ballsort/effects/BallSkinActCtr.h"
#include "ballsort/effects/LmActCtr.h"
#include "ballsort/play/BallBoosters.h"
#include "ballsort/play/BallFlights.h"
#include "ballsort/play/BallReferee.h"
#include "ballsort/play/BallTaps.h"
#include "ballsort/replay/BallReplay.h"
#include "ballsort/replay/TipActCtr.h"
#include "ballsort/shared/DeadEndPoll.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "platform/Settings.h"
#include "ui/game/GameEvents.h"
#include "ui/game/PlayScene.h"
#include "ui/hud/SolvingLvTxtCtr.h"
#include "ui/hud/SolvingTxtCtr.h"
#include "ui/theme/HudLayout.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

constexpr float kDeadEndInterval = 2;
constexpr Slot kBusyBall{{-372, -310}, {84, 84}, Anchor::Top};
constexpr int kBusyBallColour = 6;
constexpr float kBusyBallFrameTime = 0.12f;

// The title starts hidden. Both titles share the slot of the level caption, and
// GameManager::showMode sees to it that just one of the three shows.
Node& addTitle(Node& parent, const Phrase& phrase) {
    return theme::sceneLabel(parent, phrase, hud::kLevelCaption).node().setActive(false);
}

void addHud(GameManager& game, PlayScene& scene) {
    game.hud = BottleHud::build(scene, true);
    game.bonusTitle = &addTitle(*game.hud.root, viewText("bonus_level"));
    game.battleTitle = &addTitle(*game.hud.root, viewText("battle_caption"));

    Button& resign =
        theme::iconButton(*game.hud.tools, "RenShu", "icons/flag", hud::kHint, theme::Tone::Red);
    // The click only announces the resignation; it changes nothing in the game itself.
    resign.clicked.connect(&game, [] { gameEvents().battleResigned.emit(); });
    game.resignButton = &resign.node().setActive(false);
    // Hidden until setBattleMode shows it and hides the answer button in the same call.
    game.bonus = &addBonusView(scene.hud);
}

// Needs game.board and game.hud to be filled in: the flights take a reference to the board and a
// copy of the mask pointer, which a later change of the HUD would not reach.
void addPlayers(GameManager& game) {
    Node& node = game.node();
    game.taps = &node.attach<BallTaps>(game);
    game.flights = &node.attach<BallFlights>(*game.board, game.level);
    game.flights->downBtnMask = game.hud.downBtnMask;
    game.boosters = &node.attach<BallBoosters>(game);
    game.referee = &node.attach<BallReferee>(game);
    game.referee->poll = &node.attach<DeadEndPoll>(kDeadEndInterval);
}

/// A ball that glints beside the replay's progress.
void addBusyBall(Node& bar) {
    auto& act = bar.attach<LmActCtr>();
    act.fps_time = kBusyBallFrameTime;
    // All the lower frames are the same ball, so only the glint above it seems to move.
    act.sprites_bottom.fill(Sprite(skinPictures::ball(0, kBusyBallColour)));
    // The counter numbers the glints in order: the first sprite gets frame 0, the next frame 1.
    for (int frame = 0; Sprite & glint : act.sprites_top) {
        glint = Sprite(skinPictures::glint(frame++));
    }
    act.img_bottom = &theme::box(bar, "img_bottom", kBusyBall).attach<Image>();
    act.img_top = &theme::box(bar, "img_top", kBusyBall).attach<Image>();
}

void addReplay(GameManager& game, Node& hud) {
    BallReplay& replay = game.node().attach<BallReplay>(game);
    replay.driver = &game.node().attach<TipActCtr>(game);
    replay.tipActMask = &theme::blocker(hud, "tipActMask").setActive(false);
    replay.bar = ReplayBar::build(hud, "PassTipAct");
    replay.bar.caption->node().attach<SolvingTxtCtr>(viewText("replay_solving"));
    // Left empty here; the SolvingLvTxtCtr attached to it is given the HUD's level text, so addHud
    // must have run before.
    Text& caption = theme::sceneLabel(*replay.bar.root, {}, hud::kLevelCaption);
    caption.node().attach<SolvingLvTxtCtr>(*game.hud.lvTxt);
    addBusyBall(*replay.bar.root);
    game.replay = &replay;
}

// Run this after addPlayers and addReplay. The boosters and the replay are handed over as the
// pointers they are at this moment, while the undo click looks up game.boosters each time.
void connectButtons(GameManager& game) {
    game.taps->listenTo(game.board->places);
    game.hud.restart->clicked.connect(&game, &GameManager::Restart);
    game.hud.undo->clicked.connect(&game, [&game] { game.boosters->Undo(false); });
    game.hud.addBottle->clicked.connect(game.boosters, &BallBoosters::AdToAddBottle);
    game.hud.answer->clicked.connect(game.replay, &BallReplay::AdToTip);
}

void addSkinActs(GameManager& game, GameSenceViewCtr& views) {
    game.node().attach<BallSkinActCtr>();
    views.ballSkinTurn.connect(&game.node().attach<BallIdleAct>(*game.board),
                               &BallIdleAct::playNext);
}

} // namespace

void addBallGame(PlayScene& scene) {
    GameManager& game = scene.board.add("GameManager").attach<GameManager>();
    // GameManager::mode reads this: with the flag set it gives Bonus, except during a battle.
    game.isCoin = settings().flag("bonus_levels");
    game.board = &addBallBoard(scene.board);
    addHud(game, scene);
    addPlayers(game);
    addReplay(game, scene.hud);
    connectButtons(game);
    addSkinActs(game, scene.views);
    // A preloaded level is laid out without the level-start hook, and this signal gives the views
    // their own way to run it.
    scene.views.levelStartHookWanted.connect(&game, &GameManager::FirstSetBall_IE);
}

} // namespace vialmix
