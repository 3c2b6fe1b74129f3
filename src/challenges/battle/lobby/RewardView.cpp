/*
 * Builds the list of tier rewards and the strip of goods that one reward holds. addRow ties a
 * RewardItemCtr to its widgets, and that controller decides later which of them show; the claim
 * button calls it directly. addRewardGoods needs nothing from the rows, so the lobby's reward card
 * draws its previews with it too.
 */
#include "challenges/battle/lobby/RewardView.h"

#include "challenges/battle/lobby/RewardItemCtr.h"
#include "challenges/battle/rank/TierBadges.h"
#include "challenges/battle/rank/TierRewards.h"
#include "core/skins/SkinPictures.h"
#include "core/state/Boosters.h"
#include "engine/widgets/Particles.h"
#include "ui/theme/Theme.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

constexpr Vec2 kRowSize{860, 176};
// Rows of 176 at this pitch leave 14 between them.
constexpr float kRowPitch = 190;
constexpr Slot kStatus{{272, 0}, {284, 126}};

Particles& addCelebration(Node& row) {
    return theme::box(row, "sparkles", {kStatus.position, {80, 40}})
        .attach<Particles>(ParticleStyle{
            .sprites = {Sprite("ui/star_on")},
            .size = {30, 60},
            .speed = {300, 800},
            .gravity = 900,
        });
}

/// The tick of a claimed reward lies under the two open states.
void addStatus(Node& row, RewardItemCtr& item) {
    theme::picture(row, "ui/tick", {kStatus.position, {92, 92}});
    item.zise = &theme::box(row, "open", kStatus);
    // The lock plate and the claim button fill the same area; RewardItemCtr::Init shows one of
    // them at a time.
    const Slot whole{{0, 0}, kStatus.size};
    item.weiJieSuo = &theme::plate(*item.zise, "ui/card_raised", whole).node();
    theme::picture(*item.weiJieSuo, "ui/lock", {{0, 4}, {84, 84}});

    Button& claim = theme::textButton(*item.zise, "GetReward", "icons/gift",
                                      viewText("prize_claim"), whole, theme::Tone::Green);
    claim.clicked.connect(&item, &RewardItemCtr::GetReward);
    // The sparkles hang on the row and not on the open box, which is hidden once the reward is
    // claimed and would take them with it.
    claim.clicked.connect(&addCelebration(row), &Particles::play);
    item.weiLingQu = &claim.node();
}

void addRow(Node& panel, int index, float y) {
    const int tier = index + kFirstRewardedTier;
    Node& row = theme::card(panel, "reward", {{0, y}, kRowSize}).node();
    auto& item = row.attach<RewardItemCtr>();
    item.index = index;
    // Added before the pictures and texts so that it lies beneath them.
    item.next = &theme::plate(row, "ui/card_selected", {{0, 0}, kRowSize}).node();
    theme::picture(row, skinPictures::battleButton(tier - 1), {{-330, 0}, {148, 148}});
    theme::label(row, viewText(tierNameKey(tier)), {{-50, 44}, {360, 56}}, 46)
        .setAlign(HAlign::Left);
    addRewardGoods(row, index, {-60, -30}, palette::kInk);
    addStatus(row, item);
}

} // namespace

Node& addRewardGoods(Node& parent, int index, Vec2 position, Color ink) {
    constexpr float kSide = 76;
    constexpr float kPitch = 164;
    Node& strip = theme::box(parent, "goods", {position, {340, kSide}});
    // The centre of the first picture: (76 - 340) / 2 = -132 sets it flush with the strip's left
    // edge, and the second follows at 32.
    float x = (kSide - strip.size().x) / 2;
    const auto add = [&](const std::string& picture, const Phrase& words, float room) {
        if (theme::isLineIcon(picture)) {
            theme::medallion(strip, picture, {x, 0}, kSide);
        } else {
            theme::picture(strip, picture, {{x, 0}, Vec2(kSide)});
        }
        // The label starts 8 after the picture: with a room of 72 its centre is at x + 82 and its
        // left edge at x + 46.
        theme::label(strip, words, {{x + (kSide + room) / 2 + 8, 0}, {room, kSide}}, 42, ink)
            .setAlign(HAlign::Left);
        x += kPitch;
    };

    // An index outside the table makes at() throw.
    const TierReward& reward = kTierRewards.at(index);
    for (const auto& [booster, count] : {std::pair{BoostType::add, reward.tubes},
                                         {BoostType::pass, reward.skips},
                                         {BoostType::tip, reward.solutions}}) {
        // Goods with a count of 0 take no space, since x moves on in add alone.
        if (count > 0) {
            add(boosterKind(booster).icon, plainText("x" + std::to_string(count)), 72);
        }
    }
    if (reward.coins > 0) {
        add("ui/coin", plainText(reward.coins), 96);
    }
    // 0 stands for no background.
    if (reward.background != 0) {
        add("backgrounds/bg_cover_" + std::to_string(reward.background),
            viewText("battle_background"), 270);
    }
    return strip;
}

void addRewardView(BattleScene& scene) {
    const DialogView dialog =
        addDialogView(scene, "giftView", viewText("battle_rewards"), {960, 1500});
    dialog.tool->isSonView = true;
    for (int index = 0; index < kTierRewardCount; ++index) {
        // The rows run downwards from 540, so the next ones lie at 350 and 160.
        addRow(*dialog.panel, index, 540 - kRowPitch * static_cast<float>(index));
    }
    scene.holder.giftView = dialog.view;
}

} // namespace vialmix
