/*
 * Builds the daily gift's view on a PrizeStage and wires it to FirstWinViewCtr. The controller
 * sits on the scene's services, not in the view, so it can hear the call to open while the view is
 * hidden. Its onWake already uses the view, box, titles and buttons, so all of them have to be set
 * by then.
 */
#include "economy/gifts/FirstWinView.h"

#include "economy/gifts/FirstWinViewCtr.h"
#include "economy/gifts/PrizeStage.h"
#include "ui/theme/Theme.h"
#include "ui/views/AllViewTool.h"

namespace vialmix {

namespace {

void addButtons(Node& content, FirstWinViewCtr& gift) {
    // Returns the button's node because the controller shows and hides nodes, not Button widgets.
    const auto bound = [&gift](Button& button, auto action) {
        button.clicked.connect(&gift, action);
        return &button.node();
    };
    gift.adBtn = bound(theme::adButton(content, "adBtn", viewText("gift_open"), kMainChoice),
                       &FirstWinViewCtr::AdGetGift);
    // Shares its slot with adBtn and goes straight to AdCallBack, which opens the box without an
    // ad request.
    gift.adBtn_callBack =
        bound(theme::textButton(content, "adBtn_callBack", "icons/gift", viewText("gift_open"),
                                kMainChoice, theme::Tone::Green),
              &FirstWinViewCtr::AdCallBack);
    gift.getBtn = bound(addClaimButton(content, "getBtn"), &FirstWinViewCtr::GetGift);
    gift.noBtn = bound(addDeclineButton(content, "noBtn"), &FirstWinViewCtr::decline);
}

} // namespace

void addDailyGift(PlayScene& scene) {
    const PrizeStage stage = PrizeStage::build(scene, "firstWinView");
    auto& gift = scene.services.attach<FirstWinViewCtr>();
    gift.view = &stage.tool->node();
    gift.confetti = stage.confetti;
    // Closing by this route follows the same rule as noBtn: decline does nothing once the box is
    // open.
    stage.tool->closeAction = {&gift, &FirstWinViewCtr::decline};

    gift.titleFirstOpen = &stage.addTitle("titleFirstOpen", viewText("gift_welcome"));
    gift.titleFirstWin = &stage.addTitle("titleFirstWin", viewText("gift_daily"));
    gift.box = GiftBox::build(*stage.content, kPrizePosition);
    theme::lightLabel(*gift.box.hz, viewText("gift_every_day"), {{0, -385}, {900, 130}});
    gift.ctbg = SkinGift(scene, *stage.content, SkinKind::Background);

    // The 0 is a placeholder; prepare writes the real amount before each opening.
    const PrizeStage::Exhibit coins = stage.addExhibit("coin100", 0, viewText("prize_coins"));
    theme::picture(*coins.root, "prizes/coins_100", {{0, 30}, Vec2(520)});
    gift.coin100 = coins.root;
    gift.coinTxt = coins.amount;
    addButtons(*stage.content, gift);
}

} // namespace vialmix
