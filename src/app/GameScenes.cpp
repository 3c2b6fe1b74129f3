/*
 * Puts together the play scenes of the ball, pipe and bottle games. Each builder makes a PlayScene
 * and passes it from one add function to the next: first the tutorials with their guide, then the
 * game itself, then the features that all three share. Scene services are added to the root before
 * the PlayScene is built. The pipe and bottle games are two forms of one water scene, which picks
 * between them as it is built.
 */
#include "app/GameScenes.h"

#include "ballsort/BallGame.h"
#include "bottlewater/BottleGame.h"
#include "bottlewater/GuideCtr_Water.h"
#include "challenges/battle/Battles.h"
#include "challenges/daily/DailyChallenge.h"
#include "challenges/rank/RankView.h"
#include "challenges/tutorial/Tutorials.h"
#include "core/services/Services.h"
#include "core/skins/SpriteAtlasManager.h"
#include "core/state/StateServices.h"
#include "economy/boosts/BoostBuyView.h"
#include "economy/coins/Coins.h"
#include "economy/decor/NightSky.h"
#include "economy/gifts/FirstWinView.h"
#include "economy/shop/ShopView.h"
#include "economy/shopform/ShopForms.h"
#include "economy/wheel/WheelView.h"
#include "economy/win/WinView.h"
#include "pipes/PipeGame.h"
#include "pipes/forms/EndScreenView.h"
#include "pipes/forms/ReviewView.h"
#include "tools/debug/DeveloperTools.h"
#include "ui/forms/FormStack.h"
#include "ui/promotion/Promotion.h"
#include "ui/settings/SettingViews.h"
#include "ui/settingsform/SettingsForms.h"
#include "ui/switching/SceneSwitch.h"
#include "ui/views/CommonViews.h"

namespace vialmix {

namespace {

/// What surrounds the board in all three games.
void addSharedFeatures(PlayScene& scene, GameKind kind) {
    addCoins(scene);
    addWinViews(scene);
    addSettingViews(scene);
    addToasts(scene);
    addBoosterViews(scene);
    // True for pipes and balls, false for bottles.
    addBoostBuyView(scene, kind != GameKind::Bottles);
    addSkinShop(scene);
    addLuckyWheel(scene);
    addDailyGift(scene);
    addNightSky(scene);
    addNetView(scene);
    addSceneSwitch(scene);
    addDeveloperTools(scene);
    addRankList(scene);
    addPromotion(scene);
}

void buildPipeScene(Node& root) {
    PlayScene scene = PlayScene::build(root, true);
    scene.services.attach<SpriteAtlasManager>();
    addFormStack(scene, root);
    // The guide is an argument, so it is attached before addTutorials() runs.
    addTutorials(scene, scene.services.attach<GuideCtr>(), GameKind::Pipes);
    addPipeGame(scene);
    addShopForms(scene);
    addSettingsForm(scene);
    addLanguageForm(scene);
    addQuitForm(scene);
    addReviewForm(scene);
    addEndScreenForm(scene);
    addDailyChallenge(scene);
    addSharedFeatures(scene, GameKind::Pipes);
    addBattles(scene);
}

// Unlike the pipe scene, this one gets no form stack, no forms, no daily challenge and no battles.
void buildBottleScene(Node& root) {
    PlayScene scene = PlayScene::build(root, true);
    addTutorials(scene, scene.services.attach<GuideCtr_Water>(), GameKind::Bottles);
    addBottleGame(scene);
    addSharedFeatures(scene, GameKind::Bottles);
}

} // namespace

void buildBallScene(Node& root) {
    // The ball scene adds these itself, while the pipe and bottle builders rely on
    // buildWaterScene() to have done so.
    addSceneServices(root);
    PlayScene scene = PlayScene::build(root, false);
    addTutorials(scene, scene.services.attach<GuideCtr>(), GameKind::Balls);
    addBallGame(scene);
    addSharedFeatures(scene, GameKind::Balls);
    addBattles(scene);
}

void buildWaterScene(Node& root) {
    addWaterState(root);
    addSceneServices(root);
    addWaterServices(root);
    // Asked once for each build, so a changed answer shows only when the scene is built again.
    if (playsBottles()) {
        buildBottleScene(root);
    } else {
        buildPipeScene(root);
    }
}

} // namespace vialmix
