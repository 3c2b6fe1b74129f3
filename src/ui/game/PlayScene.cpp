/*
 * Builds the layers that a game scene shares and returns references to them for the feature
 * builders. The order in which nodes are added matters, as it sets the order of waking.
 */
#include "ui/game/PlayScene.h"

#include "engine/widgets/Canvas.h"
#include "ui/hud/FeatureBar.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

/// Over whatever moves on the board.
constexpr int kHudOrder = 10;

Node& addLayer(Node& root, const char* name, Layer layer, int sortOrder = 0) {
    Node& sheet = theme::sheet(root, name);
    sheet.attach<Canvas>(layer, sortOrder);
    return sheet;
}

} // namespace

PlayScene PlayScene::build(Node& root, bool isWater) {
    Node& services = root.add("services");
    Node& backdrop = addLayer(root, "backdrop", Layer::Background);
    Node& board = addLayer(root, "board", Layer::Board);
    // Shares the board's layer, so only its sort order, 10 against 0, puts it in front.
    Node& hud = addLayer(root, "hud", Layer::Board, kHudOrder);
    theme::background(backdrop);

    // A braced list is evaluated from top to bottom, so `views`, `blockers` and `messages` are
    // added in that order. Moving these members would change the scene's order too.
    PlayScene scene{
        .isWater = isWater,
        .services = services,
        .backdrop = backdrop,
        .board = board,
        .hud = hud,
        .viewRoot = addLayer(root, "views", Layer::Views),
        .blockers = addLayer(root, "blockers", Layer::Blockers),
        .messages = addLayer(root, "messages", Layer::Messages),
        .views = services.attach<GameSenceViewCtr>(),
        .features = FeatureBar::build(hud),
    };
    // The view holder gets the slots themselves; takeBattleUnlock later reveals the battle button
    // through this pointer.
    scene.views.battleBtnObj = &scene.features.slot(hud::Feature::Battle);
    scene.views.rankBtnObj = &scene.features.slot(hud::Feature::Rank);
    return scene;
}

} // namespace vialmix
