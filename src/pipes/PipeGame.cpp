/*
 * Builds the pipe game's node tree in one pass: the board with its colours and hidden template,
 * then the controller and its helpers on one shared node, and last the HUD, which receives the
 * wired controller.
 */
#include "pipes/PipeGame.h"

#include "pipes/GameManager_W.h"
#include "pipes/board/ColorHandler.h"
#include "pipes/board/PipeManager.h"
#include "pipes/board/PipeView.h"
#include "pipes/hud/GameUIView.h"
#include "pipes/play/AnswerPlayback.h"
#include "pipes/play/DailyLimits.h"
#include "pipes/play/LevelOutcome.h"
#include "pipes/play/NoMoveSignal.h"
#include "pipes/play/PipeBoosters.h"
#include "pipes/play/PipeGuide.h"
#include "ui/game/PlayScene.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

PipeManager& addBoard(Node& parent) {
    Node& node = parent.add("PipeManager").setPosition(hud::kBoard.centre());
    // `PipeManager::onWake` looks up the colour handler on its own node, so the handler is
    // attached before the manager.
    node.attach<ColorHandler>().colorList = {palette::kGameColors.begin(),
                                             palette::kGameColors.end()};
    PipeManager& board = node.attach<PipeManager>();
    // `buildPipe` takes the board by reference, so the manager has to exist before its template.
    board.PipeTemplate = &buildPipe(node.add("PipeTemplate").setActive(false), board);
    return board;
}

} // namespace

void addPipeGame(PlayScene& scene) {
    Node& node = scene.board.add("GameManager_W");
    GameManager_W& game = node.attach<GameManager_W>();
    game.board = &addBoard(scene.board);
    game.boosters = &node.attach<PipeBoosters>(game);
    game.daily = &node.attach<DailyLimits>(game);
    game.guide = &node.attach<PipeGuide>(game);
    game.noMove = &node.attach<NoMoveSignal>();

    game.playback = &node.attach<AnswerPlayback>(game);
    game.playback->boardBlocker = &theme::blocker(scene.board, "tipActMask").setActive(false);
    game.outcome = &node.attach<LevelOutcome>(game);
    game.outcome->mask = &theme::blocker(scene.blockers, "mask").setActive(false);

    // Goes last, so that the controller's pointers are set by the time the HUD is built.
    addPipeHud(scene, game);
}

} // namespace vialmix
