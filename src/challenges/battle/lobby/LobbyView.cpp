/*
 * Builds the lobby with its cards and buttons, and the help view that tours them. The helpers
 * create widgets under the PkViewCtr's node and hand it the ones that Init fills later, while the
 * stamina labels go to the stamina controller. Some helpers return the node they built, which
 * becomes a stop of the tour.
 */
#include "challenges/battle/lobby/LobbyView.h"

#include "challenges/battle/ProfileLabels.h"
#include "challenges/battle/lobby/LobbyTour.h"
#include "challenges/battle/lobby/PkViewCtr.h"
#include "challenges/battle/lobby/RewardView.h"
#include "challenges/battle/profile/PenAct.h"
#include "challenges/battle/rank/TierBadges.h"
#include "challenges/battle/rank/TierRewards.h"
#include "core/skins/SkinPictures.h"
#include "platform/Settings.h"
#include "ui/motion/GUIBigSmallChange.h"
#include "ui/theme/Theme.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

void opens(Button& button, Node* view) {
    // The pointer is copied when the button is built, so what the holder stores in its field
    // afterwards has no effect here.
    button.clicked.connect(view, [view] { AllViewTool::open(view); });
}

void addTopRow(PkViewCtr& lobby, const BattleViewCtr& holder) {
    Node& view = lobby.node();
    theme::iconButton(view, "OnClosePkView", "icons/back", hud::kSettings)
        .clicked.connect(&lobby, &PkViewCtr::OnClosePkView);
    theme::lightLabel(view, viewText("battle_caption"), hud::kLevelCaption, 84);
    // A copy of the settings slot with x negated gives the help button the mirrored place.
    Slot help = hud::kSettings;
    help.position.x = -help.position.x;
    opens(theme::iconButton(view, "helpBtn", "icons/help", help), holder.guideView);
}

Node& addProfileCard(PkViewCtr& lobby, const BattleViewCtr& holder) {
    Node& card = theme::plate(lobby.node(), "ui/panel_dark", {{0, 672}, {1016, 220}}).node();
    opens(theme::makeButton(card.setName("profileBtn")), holder.txView);

    ProfileLabels labels;
    labels.addAvatar(card, {-400, 10}, 168);
    labels.addName(card, {{-115, 10}, {340, 90}}, 54);
    labels.name->setAlign(HAlign::Left);
    labels.addRecord(card, {{276, 10}, {410, 132}});
    Node& pencil = theme::medallion(card, "icons/edit", {-338, -46}, 76);
    pencil.attach<PenAct>();

    // labels ends with this function, so the lobby keeps the pointers, and its Init puts a
    // ProfileLabels together from them again.
    lobby.tx = labels.avatar;
    lobby.selfName = labels.name;
    lobby.totalCount = labels.matches;
    lobby.winRate = labels.winRate;
    return card;
}

Node& addStage(PkViewCtr& lobby) {
    Node& stage = theme::box(lobby.node(), "stage", {{0, 60}, {880, 740}});
    theme::rays(stage, {0, 50}, 1000).setAlpha(0.3f);
    lobby.rankObjs = addTierBadges(stage, {0, 50}, 1.2f, false);
    return stage;
}

Node& addRewardCard(PkViewCtr& lobby, const BattleViewCtr& holder) {
    Node& card = theme::plate(lobby.node(), "ui/panel_dark", {{0, -485}, {860, 200}}).node();
    opens(theme::makeButton(card.setName("rewardsBtn")), holder.giftView);
    theme::label(card, viewText("battle_next_reward"), {{-10, 58}, {440, 50}}, 38, palette::kMist)
        .setAlign(HAlign::Left);
    for (int tier = 1; tier <= Rung::kTopTier; ++tier) {
        // One preview for each tier, stacked in one place and stored in tier order, so that
        // showTier can pick by the player's tier.
        const int reward = nextRewardAt(tier);
        Node& preview = card.add("nextReward");
        // Reward 0 belongs to tier kFirstRewardedTier, and the battle pictures count from 0, hence
        // the tier less 1.
        theme::picture(preview, skinPictures::battleButton(reward + kFirstRewardedTier - 1),
                       {{-325, 8}, {140, 140}});
        addRewardGoods(preview, reward, {-60, -18}, kWhite);
        lobby.nextRewards.push_back(&preview);
    }
    Node& gift = theme::picture(card, "ui/gift", {{320, 10}, {144, 144}}).node();
    lobby.rewardTip = &theme::noticeDot(gift, "rewardTip");
    lobby.rewardTip->attach<GUIBigSmallChange>().size1 = 1.3f;
    return card;
}

Node& addStaminaPill(Node& view, BattleScene& scene) {
    Node& button = theme::box(view, "OpenTiliView", {{0, -662}, {520, theme::kMinTapSize}});
    theme::makeButton(button).clicked.connect(&scene.holder, &BattleViewCtr::OpenTiliView);
    const theme::Pill pill = theme::pill(button, "stamina", "battle/stamina", {{0, 0}, {500, 88}});
    theme::place(pill.amount->node(), {{-70, 1}, {180, 80}});
    theme::medallion(button, "icons/plus", {206, 0}, 76);
    // These two labels go to the stamina controller; PkViewCtr has no part in them.
    scene.stamina.tiliText = pill.amount;
    scene.stamina.waitRecoverTimeText =
        &theme::label(button, {}, {{92, 1}, {120, 60}}, 42, palette::kGold);
    return button;
}

Node& addStartButton(PkViewCtr& lobby, BattleViewCtr& holder) {
    Button& start =
        theme::textButton(lobby.node(), "OpenVsView", "icons/battle", viewText("battle_start"),
                          {{0, -826}, {680, 170}}, theme::Tone::Green);
    // Both handlers run on a tap, so the game is put into battle mode even when OpenVsView finds
    // no stamina and opens the offer instead.
    start.clicked.connect(&lobby, &PkViewCtr::PK);
    start.clicked.connect(&holder, &BattleViewCtr::OpenVsView);
    return start.node();
}

void addTestRankButton(PkViewCtr& lobby, PlayerData_Battle& player) {
    Button& button =
        theme::iconButton(lobby.node(), "TestRankBtn", "icons/wrench", hud::kSpareTool);
    // TestRankBtn does not emit changed, so Init has to follow it to show the new tier.
    button.clicked.connect(&player, &PlayerData_Battle::TestRankBtn);
    button.clicked.connect(&lobby, &PkViewCtr::Init);
}

} // namespace

void addLobbyView(BattleScene& scene) {
    BattleViewCtr& holder = scene.holder;
    AllViewTool& tool = addView(scene.viewRoot, "pkView");
    AllViewTool& help = addView(scene.viewRoot, "guideView");
    tool.isNeedOpenAct = help.isNeedOpenAct = false;
    help.isSonView = true;
    holder.pkView = &tool.node();
    // Set before addTopRow, whose help button copies guideView.
    holder.guideView = &help.node();

    auto& lobby = tool.node().attach<PkViewCtr>();
    // The same handler as the back button's, because leaving must also end battle mode and start
    // the level.
    tool.closeAction = {&lobby, &PkViewCtr::OnClosePkView};
    theme::background(lobby.node(), "battle/arena").raycastTarget = true;
    // Added first, so that the rays lie beneath the top row and the cards.
    Node& stage = addStage(lobby);
    addTopRow(lobby, holder);
    // A braced list is evaluated from left to right, so this is both the order in which the cards
    // are built and the order of the tour.
    help.node().attach<LobbyTour>().stops = {
        {&addProfileCard(lobby, holder), viewText("battle_help_profile")},
        {&stage, viewText("battle_help_rank")},
        {&addRewardCard(lobby, holder), viewText("battle_help_rewards")},
        {&addStaminaPill(lobby.node(), scene), viewText("stamina_rule")},
        {&addStartButton(lobby, holder), viewText("battle_help_race")},
    };
    // addProfileCard sets selfName, so this has to come after the list above.
    holder.playerNameTxt = lobby.selfName;
    if (settings().flag("developer")) {
        addTestRankButton(lobby, *scene.battle.selfData);
    }
}

} // namespace vialmix
