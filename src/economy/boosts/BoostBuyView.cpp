/*
 * Builds the booster shop's dialog: a balance pill, and below it one card for each offer with a
 * stock badge and a buy button. The buttons call the one BoostBuyViewCtr on the dialog's view,
 * which does the selling. The table of offers drives the layout, so the dialog's height follows
 * from how many are shown. The finished view goes into the scene's view holder.
 */
#include "economy/boosts/BoostBuyView.h"

#include <span>

#include "economy/boosts/BoostBuyViewCtr.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/hud/UndoBtnCount.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

// Ties a button's name to the method it calls and to the booster that the card describes.
struct Offer {
    const char* button;
    void (BoostBuyViewCtr::*buy)();
    BoostType booster;
};

/// The solution comes last.
constexpr std::array<Offer, 3> kOffers{{
    {"BuyBoost_Undo", &BoostBuyViewCtr::BuyBoost_Undo, BoostType::undo},
    {"BuyBoost_Add", &BoostBuyViewCtr::BuyBoost_Add, BoostType::add},
    {"BuyBoost_Tip", &BoostBuyViewCtr::BuyBoost_Tip, BoostType::tip},
}};

/// The tool button's badge, with what the player has left. No ad is on offer here.
void addStockBadge(Node& card, BoostType stock, bool isWater) {
    Node& plate = theme::picture(card, "ui/badge_count", {{-350, 62}, {88, 64}}).node();
    // An empty node takes the ad badge's place, so there is nothing to see when it is switched on.
    const theme::ToolButton badge{
        .countBadge = &plate,
        .count = &theme::label(plate, {}, {{0, 1}, {66, 52}}, theme::kCaptionFont).setWrap(false),
        .adBadge = &card.add("noStock")};
    // The water scene's undos are not in the booster stock, so their badge needs a component of
    // its own.
    if (isWater && stock == BoostType::undo) {
        card.attach<UndoBtnCount>(badge);
    } else {
        card.attach<BoostTxtTool>(stock, badge);
    }
}

Node& addOffer(Node& panel, BoostBuyViewCtr& shop, const Offer& offer, float y) {
    const BoosterKind& kind = boosterKind(offer.booster);
    Node& card = theme::card(panel, "offer", {{0, y}, {800, 200}}).node();
    theme::medallion(card, kind.icon, {-300, 0}, 150);
    theme::body(card, viewText(kind.shopCaption), {{-50, 34}, {310, 96}}).setAlign(HAlign::Left);
    theme::label(card, plainText("x" + std::to_string(kind.perPurchase)), {{-50, -46}, {310, 64}},
                 theme::kButtonFont, palette::kPurple)
        .setAlign(HAlign::Left);
    // The label shows the same constant that pay() takes, so the two cannot differ.
    theme::textButton(card, offer.button, "ui/coin", plainText(BoostBuyViewCtr::kPrice),
                      {{250, 0}, {260, 136}}, theme::Tone::Green)
        .clicked.connect(&shop, offer.buy);
    return card;
}

} // namespace

void addBoostBuyView(PlayScene& scene, bool withSolution) {
    constexpr float kOfferPitch = 230;
    constexpr float kHeightWithoutOffers = 290;
    // Leaves out the last entry when there is no solution to sell, so the order of kOffers matters
    // here.
    const auto offers = std::span(kOffers).first(kOffers.size() - (withSolution ? 0 : 1));
    // Two offers give 290 + 2 * 230 = 750 units, and three give 980.
    const float height = kHeightWithoutOffers + kOfferPitch * static_cast<float>(offers.size());
    const DialogView dialog = addDialogView(scene, "boostBuyView_ct_withTip", viewText("boosters"),
                                            {theme::kDialogWidth, height});
    dialog.tool->closesAtMatchEnd = true;
    auto& shop = dialog.view->attach<BoostBuyViewCtr>();
    // Heights count from the panel's centre. With three offers the top is at 490 and the cards are
    // at 150, -80 and -310, which leaves 80 units below the last one.
    const float top = height / 2;
    shop.balance = theme::coinPill(*dialog.panel, "balance", {{0, top - 170}, {300, 80}}).amount;
    float y = top - 340;
    for (const Offer& offer : offers) {
        addStockBadge(addOffer(*dialog.panel, shop, offer, y), offer.booster, scene.isWater);
        y -= kOfferPitch;
    }
    scene.views.boostBuyView_ct_withTip = dialog.view;
}

} // namespace vialmix
