/*
 * Builds the prize view and hands its parts to SpinActCtr, which later shows and hides them. The
 * pictures are made up front, along with two sets of buttons: a pair for plain wheel prizes and
 * three single ones for the gift box. The icons that fly to the tools are built apart from the
 * view.
 */
#include "economy/wheel/PrizeView.h"

#include <algorithm>

#include "economy/gifts/FlyingPrize.h"
#include "economy/gifts/PrizeStage.h"
#include "economy/wheel/PrizePicture.h"
#include "economy/wheel/SpinActCtr.h"
#include "ui/theme/Theme.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr Slot kPicture{{0, 30}, {480, 480}};

// Both boosters are tested before a single one, since such a prize would otherwise be named after
// the solution alone.
Phrase nameOf(const Prize& prize) {
    if (prize.coins > 0) {
        return viewText("prize_coins");
    }
    if (prize.pass && prize.add) {
        return viewText("prize_both_boosters");
    }
    return prize.pass ? viewText("booster_solution") : viewText("booster_tube");
}

Node& addPrize(const PrizeStage& stage, const Prize& prize, int amount) {
    Node& exhibit = *stage.addExhibit("prize", amount, nameOf(prize)).root;
    addPrizePicture(exhibit, prize, kPicture);
    return exhibit;
}

void addPrizes(const PrizeStage& stage, SpinActCtr& prizes) {
    const auto pictureOf = [&stage](const Prize& prize) {
        // The amount shown is the coin count, or 1 for a booster, whose coins are 0.
        return &addPrize(stage, prize, std::max(prize.coins, 1));
    };
    prizes.coin25 = pictureOf({.coins = 25});
    prizes.coin50 = pictureOf({.coins = 50});
    prizes.coin75 = pictureOf({.coins = 75});
    prizes.coin100 = pictureOf({.coins = 100});
    prizes.pass = pictureOf({.pass = true});
    prizes.add = pictureOf({.add = true});
    prizes.addAndPass = pictureOf({.pass = true, .add = true});
}

FlyingPrize* addFlyingIcon(PlayScene& scene, std::string name, const Prize& booster, float x) {
    // Adds the offset that the picture has within its exhibit, and x for an icon that is one of a
    // pair.
    const Vec2 rest = kPrizePosition + kPicture.position + Vec2(x, 0);
    // Built on the scene's messages and not on the stage, because GetGift hides the prize view
    // before the icon flies.
    FlyingPrize& icon = FlyingPrize::build(scene.messages, std::move(name), rest);
    addPrizePicture(icon.node(), booster, {{0, 0}, Vec2(400)});
    return &icon;
}

void addButtons(Node& content, SpinActCtr& prizes) {
    // Pays the prize once. It serves both claim buttons without an ad, the box's and the wheel
    // prize's.
    const Callback<> claim{&prizes, [&prizes] { prizes.GetGift(1); }};
    const auto hidden = [](Button& button, Callback<> action) {
        button.clicked.connect(std::move(action));
        return &button.node().setActive(false);
    };
    prizes.onlyGetBtn = hidden(addClaimButton(content, "onlyGetBtn"), claim);
    prizes.adGetBtn =
        hidden(theme::adButton(content, "adGetBtn", viewText("prize_claim"), kMainChoice),
               {&prizes, &SpinActCtr::Win10GiftAd});
    prizes.closeBtn =
        hidden(addDeclineButton(content, "closeBtn"), {&prizes, &SpinActCtr::decline});

    Node& pair = theme::sheet(content, "getOrAdBtn");
    prizes.getOrAdBtn = &pair;
    theme::adButton(pair, "AdGetGift", viewText("prize_claim_triple"), kMainChoice)
        .clicked.connect(&prizes, &SpinActCtr::AdGetGift);
    theme::textButton(pair, "GetGift", "icons/tick", viewText("prize_claim"), kLesserChoice)
        .clicked.connect(claim);
}

} // namespace

void addPrizeView(PlayScene& scene) {
    const PrizeStage stage = PrizeStage::build(scene, "spinGiftView");
    auto& prizes = scene.services.attach<SpinActCtr>();
    scene.views.spinGiftView = &stage.tool->node();
    // decline does nothing unless the close button is showing, so this action cannot close a prize
    // that can be claimed without an ad.
    stage.tool->closeAction = {&prizes, &SpinActCtr::decline};
    stage.addTitle("title", viewText("prize_title"));
    prizes.confetti = stage.confetti;

    addPrizes(stage, prizes);
    prizes.box = GiftBox::build(*stage.content, kPrizePosition);
    // The containers of a gift box have an exhibit of their own, as their amount is 3 and the
    // wheel's container prize shows 1.
    prizes.addGift = &addPrize(stage, prizeOf(kContainerPrize), kContainersInGift);
    prizes.bottle = SkinGift(scene, *stage.content, SkinKind::Bottle);
    prizes.bg = SkinGift(scene, *stage.content, SkinKind::Background);

    prizes.pass1 = addFlyingIcon(scene, "pass1", {.pass = true}, 0);
    prizes.add1 = addFlyingIcon(scene, "add1", {.add = true}, 0);
    // 144 is 0.3 of the 480 picture, the offset that addPrizePicture gives the two halves of a
    // pair.
    prizes.pass2 = addFlyingIcon(scene, "pass2", {.pass = true}, 144);
    prizes.add2 = addFlyingIcon(scene, "add2", {.add = true}, -144);
    addButtons(*stage.content, prizes);
}

} // namespace vialmix
