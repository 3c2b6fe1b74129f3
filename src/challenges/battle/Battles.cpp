/*
 * Builds the battle feature on a game scene. addControllers makes one hub node with the
 * controllers and the two profiles, and the builders after it add the views and store nodes in
 * BattleViewCtr. From then on the parts meet through signals: buttons call the holder, and the
 * player's profile repaints the battle button and the name label whenever it emits changed.
 */
#include "challenges/battle/Battles.h"

#include "challenges/battle/lobby/LobbyView.h"
#include "challenges/battle/lobby/RewardView.h"
#include "challenges/battle/lobby/StaminaView.h"
#include "challenges/battle/match/DuelViews.h"
#include "challenges/battle/match/RaceHud.h"
#include "challenges/battle/profile/ProfileView.h"
#include "core/skins/SkinPictures.h"
#include "ui/effects/Typewriter.h"
#include "ui/hud/FeatureBar.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

constexpr float kTypingTime = 0.9f;

BattleScene addControllers(PlayScene& scene) {
    Node& hub = scene.services.add("Battles");
    auto& battle = hub.attach<BattleCtr>();
    battle.selfData = &hub.add("player").attach<PlayerData_Battle>();
    // onStart loads the stored profile only where this flag is set; the opponent's keeps its
    // defaults until SetDataAi draws it.
    battle.selfData->self = true;
    battle.aiData = &hub.add("opponent").attach<PlayerData_Battle>();
    return {scene, battle, hub.attach<BattleViewCtr>(), hub.attach<TiLiCtr>()};
}

void addBattleButton(BattleScene& scene) {
    Node& slot = scene.features.slot(hud::Feature::Battle);
    Button& button = theme::iconButton(slot, "battleBtn", skinPictures::battleButton(0),
                                       {{0, 0}, hud::kIconButtonSize});
    button.clicked.connect(&scene.holder, &BattleViewCtr::OpenPkView);
    // Kept because SetBattleBtn swaps this picture to match the player's tier.
    scene.holder.battleBtn = &theme::iconOf(button);
    scene.holder.battleBtn->node().setScale(1.3f);
    scene.views.battleBtnObj = &slot;
}

void addUnlockView(BattleScene& scene) {
    const DialogView dialog = addDialogView(scene, "battleUnlockView", viewText("battle_unlocked"),
                                            {theme::kDialogWidth, 1020});
    Node& panel = *dialog.panel;
    theme::rays(panel, {0, 180}, 500);
    theme::picture(panel, "battle/versus", {{0, 180}, {400, 400}});
    theme::body(panel, viewText("battle_invitation"), {{0, -140}, {760, 200}})
        .node()
        .attach<Typewriter>(kTypingTime);
    theme::textButton(panel, "OpenPkView", "icons/battle", viewText("battle_caption"),
                      {{0, -360}, theme::kWideButton}, theme::Tone::Green)
        .clicked.connect(&scene.holder, [&holder = scene.holder, view = dialog.view] {
            // Going through OpenPkView keeps its checks on the level and on a winning move under
            // way.
            holder.CloseView(view);
            holder.OpenPkView();
        });
    scene.views.battleUnlockView = dialog.view;
}

/// The name label follows even while the lobby is closed, since the first name is taken from it.
void followProfile(PlayerData_Battle& player, BattleViewCtr& holder) {
    player.changed.connect(&holder, [&player, &holder] {
        holder.SetBattleBtn();
        holder.playerNameTxt->setText(player.playerName);
    });
}

} // namespace

void addBattles(PlayScene& playScene) {
    BattleScene scene = addControllers(playScene);
    addBattleButton(scene);
    addUnlockView(scene);
    addProfileView(scene);
    addRewardView(scene);
    addStaminaView(scene);
    // The lobby comes after the profile and reward views, because its buttons copy the holder's
    // txView and giftView while they are built; a null copied there would stay null.
    addLobbyView(scene);
    addVersusView(scene);
    addRaceHud(scene);
    addResultView(scene);
    followProfile(*scene.battle.selfData, scene.holder);
}

} // namespace vialmix
