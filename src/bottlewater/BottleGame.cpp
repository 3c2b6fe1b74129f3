/*
 * Assembles the bottle game under the scene's board node, and tells whether the player's test
 * groups call for it. The controller comes first, then its board and its HUD. The players that it
 * holds by pointer follow, and last the signals that link the buttons to them.
 */
#include "bottlewater/BottleGame.h"

#include "ballsort/shared/DeadEndPoll.h"
#include "bottlewater/GameManager_Water.h"
#include "bottlewater/play/WaterBoosters.h"
#include "bottlewater/play/WaterPours.h"
#include "bottlewater/play/WaterReferee.h"
#include "bottlewater/play/WaterTaps.h"
#include "core/localisation/LanguageText.h"
#include "core/state/ContrastTestCtr.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/game/PlayScene.h"

namespace vialmix {
namespace {

constexpr float kDeadEndInterval = 5;

// The HUD must be built by now, because the pours take its `downBtnMask` once, here.
void addPlayers(GameManager_Water& game) {
    Node& node = game.node();
    game.taps = &node.attach<WaterTaps>(game);
    game.pours = &node.attach<WaterPours>(game.board);
    game.pours->downBtnMask = game.hud.downBtnMask;
    game.boosters = &node.attach<WaterBoosters>(game);
    game.referee = &node.attach<WaterReferee>(game, node.attach<DeadEndPoll>(kDeadEndInterval));
}

// Needs `addPlayers` to have run: `taps` and `boosters` are null until then, and both are read
// here.
void connectButtons(GameManager_Water& game) {
    game.taps->listenTo(game.board.places);
    game.hud.restart->clicked.connect(&game, &GameManager_Water::Restart);
    game.hud.undo->clicked.connect(&game, [&game] { game.boosters->Undo(false); });
    game.hud.addBottle->clicked.connect(game.boosters, &WaterBoosters::AdToAddBottle);
}

} // namespace

bool playsBottles() {
    return ContrastTestCtr::V33IsWaterBtn() || ContrastTestCtr::V33IsWaterIn() ||
           ContrastTestCtr::V33IsWaterAll();
}

void addBottleGame(PlayScene& scene) {
    GameManager_Water& game = scene.board.add("GameManager_Water").attach<GameManager_Water>();
    game.board.build(scene.board);
    game.hud = BottleHud::build(scene, false);
    game.hud.lvTxt->node().get<LanguageText>()->withBallController = false;
    addPlayers(game);
    connectButtons(game);
}

} // namespace vialmix
