/*
 * Builds a hidden badge for each tier and switches between them. BadgePieces creates the pictures
 * and markers that HuiZhangObj animates, addCaption hangs the rank's name on the banner, and
 * addStars lays out the stars that RankObj lights. Lists made here are ordered by tier, with tier
 * 1 at index 0, and showTier relies on that.
 */
#include "challenges/battle/rank/TierBadges.h"

#include <array>

#include "challenges/battle/rank/HuiZhangObj.h"
#include "challenges/battle/rank/RankObj.h"
#include "core/localisation/LanguageText.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr std::array<const char*, Rung::kTopTier> kTierNameKeys{
    "tier_bronze",  "tier_silver",  "tier_gold",   "tier_platinum",
    "tier_emerald", "tier_diamond", "tier_master", "tier_legend"};

constexpr int kFirstTierWithPendant = 4;
constexpr int kFirstTierWithPlumes = 6;

/// A picture that fans out to the right of `root`, which is a share of its size.
struct Fan {
    // The folder's name under battle/; pictureOf adds the tier, so a wing of tier 6 is
    // battle/wing/6.
    const char* picture;
    Vec2 size;
    Vec2 root;
};

constexpr Fan kWing{"wing", {280, 320}, {0.071f, 0.281f}};
constexpr Fan kPlume{"plume", {320, 400}, {0.063f, 0.275f}};

/// Builds the pieces of one tier's badge, from back to front.
class BadgePieces {
public:
    BadgePieces(Node& holder, int tier) : badge_(holder.attach<HuiZhangObj>()), tier_(tier) {
        badge_.p = &holder.add("pieces");
        // The sway's markers hang on the holder and not on p, because p itself moves and would
        // carry them along. The first keeps the default position, and the second lies 14 units
        // from it.
        badge_.p1 = &holder.add("marker");
        badge_.p2 = &holder.add("marker").setPosition({0, 14});
        // Pieces are added from the back forwards, so moving one of these calls changes what
        // covers what.
        addWings();
        addSlidingPieces();
        badge_.di = &piece("base", {320, 320}).node();
        badge_.di2 = &piece("field", {240, 240}).node();
        badge_.logo = &piece("emblem", {160, 160}).setFill(Fill::Vertical);
        badge_.down = &piece("banner", {480, 120}).node();
    }

    Node& banner() const { return *badge_.down; }

private:
    std::string pictureOf(const std::string& name) const {
        return "battle/" + name + '/' + std::to_string(tier_);
    }

    Image& piece(const char* name, Vec2 size) const {
        return theme::picture(*badge_.p, pictureOf(name), {{0, 0}, size});
    }

    Node* markHeight(float y) const { return &badge_.p->add("marker").setPosition({0, y}); }
    Node* markAngle(float degrees) const { return &badge_.p->add("marker").setRotation(degrees); }

    /// `side` is -1 for the left and 1 for the right.
    Node* addFan(const Fan& fan, float side) const {
        // Higher tiers spread wider: tier 1 gets a scale of 0.875 and tier 8 gets 1.12.
        const float span = 0.84f + 0.035f * static_cast<float>(tier_);
        Node& joint = badge_.p->add("joint").setPosition({70 * side, -16});
        theme::picture(joint, pictureOf(fan.picture), {{0, 0}, fan.size})
            .node()
            .setPivot(fan.root)
            .setScale({span * side, span});
        return &joint;
    }

    void addWings() {
        // Tiers 6 to 8 have plumes, added before the wings to lie behind them. Below that the
        // lists stay empty, which also makes HuiZhangObj choose its narrower sway.
        if (tier_ >= kFirstTierWithPlumes) {
            badge_.lefts = {addFan(kPlume, -1)};
            badge_.lefts_ori = {markAngle(90)};
            badge_.rights = {addFan(kPlume, 1)};
            badge_.rights_ori = {markAngle(-90)};
        }
        badge_.left = addFan(kWing, -1);
        // The left markers are the right ones with the sign changed, which keeps the two sides
        // symmetrical: 70, -8, 5, 0 against -70, 8, -5, 0.
        badge_.left1 = markAngle(70);
        badge_.left2 = markAngle(-8);
        badge_.left3 = markAngle(5);
        badge_.left4 = markAngle(0);
        badge_.right = addFan(kWing, 1);
        badge_.right1 = markAngle(-70);
        badge_.right2 = markAngle(8);
        badge_.right3 = markAngle(-5);
        badge_.right4 = markAngle(0);
    }

    void addSlidingPieces() {
        badge_.up = &piece("crest", {240, 160}).node();
        badge_.up1 = markHeight(60);
        badge_.up2 = markHeight(160);
        // These markers belong to the banner, whose picture the constructor adds last so that it
        // covers the other pieces.
        badge_.down1 = markHeight(-70);
        badge_.down2 = markHeight(-140);
        // Below tier 4 downn stays null, and HuiZhangObj skips it when it places and slides the
        // pieces.
        if (tier_ >= kFirstTierWithPendant) {
            badge_.downn = &piece("pendant", {160, 120}).node();
            badge_.downn1 = markHeight(-70);
            badge_.downn2 = markHeight(-188);
        }
    }

    HuiZhangObj& badge_;
    int tier_;
};

void addCaption(Node& banner, int tier, bool isAi) {
    Text& caption = theme::lightLabel(banner, {}, {{0, 10}, {330, 62}}, 50).setWrap(false);
    // The rung is looked up inside the callback, so the caption can follow the profile as it is
    // when the callback runs, not as it was when the badge was built.
    bindRankCaption(caption, tierNameKey(tier), isAi, [](bool ofOpponent) {
        const Rung rung = BattleCtr::instance->profile(ofOpponent).rung();
        return BattleRank{rung.tier, rung.division};
    });
}

void addStars(Node& holder, int tier, bool isAi) {
    constexpr float kSide = 88;
    constexpr float kHeight = -284;
    auto& rank = holder.attach<RankObj>();
    rank.isAi = isAi;
    const int count = Rung::starsIn(tier);
    for (int i = 0; i < count; ++i) {
        // Centres the row on the holder: 3 stars sit at -88, 0 and 88, and 4 at -132, -44, 44 and
        // 132.
        const Slot slot{{kSide * static_cast<float>(2 * i + 1 - count) / 2, kHeight}, Vec2(kSide)};
        // The dim star stays in place under the lit one, and shows when RankObj hides the latter.
        theme::picture(holder, "ui/star_off", slot, palette::kNight.withAlpha(0.6f));
        rank.stars.push_back(&theme::picture(holder, "ui/star_on", slot).node());
    }
}

} // namespace

std::string tierNameKey(int tier) {
    // A tier outside 1 to 8 throws std::out_of_range.
    return kTierNameKeys.at(tier - 1);
}

std::vector<Node*> addTierBadges(Node& parent, Vec2 position, float scale, bool isAi) {
    std::vector<Node*> badges;
    for (int tier = 1; tier <= Rung::kTopTier; ++tier) {
        Node& holder = theme::box(parent, "badge", {position, {0, 0}});
        // Hidden before the behaviours are attached, so that their onEnable waits until the badge
        // is shown and its pieces exist.
        holder.setScale(scale).setActive(false);
        // The builder is a temporary, but the nodes and the HuiZhangObj that it fills belong to
        // the holder and outlast it.
        addCaption(BadgePieces(holder, tier).banner(), tier, isAi);
        addStars(holder, tier, isAi);
        badges.push_back(&holder);
    }
    return badges;
}

void hideTiers(const std::vector<Node*>& byTier) {
    for (Node* entry : byTier) {
        entry->setActive(false);
    }
}

void showTier(const std::vector<Node*>& byTier, int tier) {
    // The wanted entry is switched off too, so that showing the same tier again runs onEnable and
    // replays the reveal.
    hideTiers(byTier);
    byTier.at(tier - 1)->setActive(true);
}

} // namespace vialmix
