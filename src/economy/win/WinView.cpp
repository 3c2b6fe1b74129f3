/*
 * Assembles the five win views node by node and wires their controllers. `addWinView` builds the
 * backdrop and card, then stacks rows in a panel that grows with each of them; the helpers fill a
 * row and store pointers to its nodes in `WinViewCtr` and the smaller controllers. A pointer left
 * null tells `WinViewCtr` that a variant lacks that part, so the `Meter` passed in also settles
 * how the claim behaves later.
 */
#include "economy/win/WinView.h"

#include "economy/win/Celebrations.h"
#include "economy/win/UnpaidWinCoins.h"
#include "economy/win/WinMeter.h"
#include "economy/win/WinViewBtnActCtr.h"
#include "economy/win/WinViewCtr.h"
#include "economy/win/WinViewJdtCtr.h"
#include "economy/win/WinViewTextCtr.h"
#include "economy/win/WinViewTipCtr.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/motion/GUIBigSmallChange.h"
#include "ui/motion/GUITanChuActTool.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

// With `None`, `ctTool` stays null, so `hasMeter()` is false and the ad claim pays the fixed
// multiplier.
enum class Meter { None, Straight, Curved };
enum class GiftBar { No, Yes };

/// The panel's top edge on the canvas, the same for every variant: the coin shower starts below it.
constexpr float kPanelTop = 320;
constexpr float kPanelWidth = 880;

/// Hands out the rows of a panel from the top, and lets the panel grow with them.
class Rows {
public:
    explicit Rows(Node& panel) : panel_(panel) {}

    // Places the row's centre half its height below the used part. The first row, 190 high, is
    // centred at -110 - 95 = -205; `used_` becomes 300 and the panel 344 high. Rows therefore have
    // to be added in their order from the top.
    Node& add(std::string name, float height) {
        const Slot slot{{0, -used_ - height / 2}, {kPanelWidth, height}, Anchor::Top};
        used_ += height;
        panel_.setSize({kPanelWidth, used_ + kBottomMargin});
        return theme::box(panel_, std::move(name), slot);
    }

private:
    static constexpr float kBottomMargin = 44;

    Node& panel_;
    float used_ = 110;
};

void addPraise(Node& panel) {
    auto& praise = panel.attach<WinViewTextCtr>();
    for (const Phrase& word : {viewText("win_awesome"), viewText("win_great"), viewText("win_cool"),
                               viewText("win_wonderful"), viewText("win_bravo")}) {
        // The parent is what gets shown and hidden. `WinViewTextCtr` takes its index modulo the
        // size of this list, so the list has to be filled before the panel is first enabled.
        praise.txts.push_back(theme::ribbon(panel, word).node().parent());
    }
}

void addWinCoins(Node& row, WinViewCtr& view) {
    constexpr Vec2 kCoin{-130, 0};
    view.coinbg = &theme::rays(row, kCoin, 330).setColor(palette::kGold).node();
    view.coinbg->attach<GUITanChuActTool>();
    theme::glow(row, {kCoin, {290, 290}}, palette::kGold.withAlpha(0.55f));
    theme::picture(row, "ui/coin", {kCoin, {176, 176}});
    view.cointxt = &theme::label(row, {}, {{175, 4}, {400, 170}}, 136);
    view.cointxt->setAlign(HAlign::Left).setWeight(FontWeight::ExtraBold);
}

void addTip(Node& row) {
    auto& tip = row.attach<WinViewTipCtr>();
    tip.jdTxt = &theme::caption(row, {}, {{0, 4}, {780, 84}});
    tip.g = &tip.jdTxt->node();
}

void addAdButton(Node& row, WinViewCtr& view, GameSenceViewCtr& views, Meter meter) {
    const Phrase words = meter == Meter::Curved ? viewText("win_multiply") : Phrase{};
    Button& button = theme::adButton(row, "WatchAd", words, {{0, 80}, theme::kWideButton});
    button.clicked.connect(&views, &GameSenceViewCtr::WatchAd);
    if (meter == Meter::Curved) {
        return;
    }
    Text& payout = theme::captionOf(button).setFontSize(theme::kTitleFont);
    if (meter == Meter::Straight) {
        // The caption is empty until `WinViewCtr::onUpdate` writes the payout under the needle
        // into it.
        view.coinTxt = &payout;
        return;
    }
    view.coinbltxt = &payout;
    const Slot corner{{-34, -16}, {150, 150}, Anchor::TopRight};
    // Centred 16 below the button's top edge and 150 high, the seal reaches above the button; the
    // spare row in `addWinView` leaves space for it.
    Node& seal = theme::picture(button.node(), "win/seal", corner).node().setRotation(-12);
    view.coinbl = &theme::lightLabel(seal, {}, {{0, 3}, {108, 70}}, 50);
}

void addNextButton(Node& row, WinViewCtr& view) {
    // `nextBtn` is this holder, not the button inside it, so the hand and its routine stay off as
    // well until the view shows it.
    Node& holder = theme::box(row, "next", {{0, -88}, {theme::kWideButton.x, 140}});
    holder.attach<GUITanChuActTool>();
    theme::textButton(holder, "nextBtn", "icons/forward", viewText("win_next"),
                      {{0, 0}, holder.size()})
        .clicked.connect(&view, &WinViewCtr::Add20Coin);
    view.nextBtn = &holder;

    auto& nudge = holder.attach<WinViewBtnActCtr>();
    nudge.ori = &holder.add("ori").setPosition({330, 0});
    nudge.end = &holder.add("end").setPosition({240, 10});
    nudge.img = &theme::hand(holder, "hand", {0, 0}).setRotation(70).setScale(0.7f);
}

void addGiftBar(Node& row) {
    constexpr Vec2 kGift{318, 8};
    Node& area = theme::box(row, "GetGift", {{0, 0}, {780, theme::kMinTapSize}});
    auto& progress = area.attach<WinViewJdtCtr>();
    theme::makeButton(area).clicked.connect(&progress, &WinViewJdtCtr::GetGift);

    const theme::ProgressBar bar = theme::progressBar(area, "bar", {{-44, -4}, {660, 60}});
    progress.jdt = bar.fill;
    progress.txt = bar.text;
    theme::picture(area, "ui/gift", {kGift, {132, 132}});

    // `GetGift` tests whether this node is active, so it is state as well as decoration: while it
    // is hidden, a tap on the bar does nothing.
    Node& light = theme::box(area, "light", {kGift, {0, 0}});
    theme::rays(light, {0, 0}, 280).setColor(palette::kGold);
    theme::noticeDot(theme::picture(light, "ui/gift", {{0, 0}, {150, 150}}).node(), "dot");
    light.attach<GUIBigSmallChange>().isTanHao = true;
    progress.light = &light;
}

Node& addWinView(PlayScene& scene, std::string name, Meter meter, GiftBar giftBar) {
    AllViewTool& tool = addView(scene.viewRoot, std::move(name));
    auto& view = tool.node().attach<WinViewCtr>();
    // Only a claim leads away from the solved board.
    tool.isUseBackClose = false;
    tool.bg = &theme::backdrop(tool.node());
    Node& card = tool.node().add("card");
    tool.openActTran = &card;

    // The shade keeps the level's captions from showing through the beams.
    theme::spillIfWide(theme::plate(card, "ui/panel_shadow", {{0, kPanelTop + 130}, {1400, 560}}));
    theme::rays(card, {0, kPanelTop + 60}, 1700);
    view.winActObjs = addCelebrations(card.add("stage").setPosition({0, kPanelTop + 40}));
    // With the pivot at the top, the panel grows downwards as rows are added and its top edge
    // stays at `kPanelTop`.
    Node& panel = theme::panel(card, "Panel", {{0, kPanelTop}}).setPivot(Anchor::Top);

    Rows rows(panel);
    addWinCoins(rows.add("coins", 190), view);
    addTip(rows.add("tip", 84));
    if (meter == Meter::Straight) {
        addStraightMeter(rows.add("meter", 166), view);
    } else if (meter == Meter::Curved) {
        addCurvedMeter(rows.add("meter", 250), view);
    } else {
        rows.add("room for the seal", 44);
    }
    Node& claims = rows.add("claims", 340);
    // One group over both buttons lets `pay` dim and block them together. The gift bar has its own
    // row outside the group, so a claim does not block it.
    view.claims = &claims.attach<CanvasGroup>();
    addAdButton(claims, view, scene.views, meter);
    addNextButton(claims, view);
    if (giftBar == GiftBar::Yes) {
        addGiftBar(rows.add("gift", 134));
    }
    addPraise(panel);
    addConfetti(tool.node().add("cannons").setPosition({0, kPanelTop}));
    return tool.node();
}

} // namespace

void addWinViews(PlayScene& scene) {
    GameSenceViewCtr& views = scene.views;
    // One for the scene rather than one for each view, as its `onStart` pays what an earlier scene
    // left.
    scene.services.attach<UnpaidWinCoins>();
    views.winView_new = &addWinView(scene, "winView_new", Meter::None, GiftBar::Yes);
    views.winView_ct_new = &addWinView(scene, "winView_ct_new", Meter::Straight, GiftBar::Yes);
    views.winView_old = &addWinView(scene, "winView_old", Meter::None, GiftBar::No);
    views.winView_ct_old = &addWinView(scene, "winView_ct_old", Meter::Curved, GiftBar::No);
    views.winView_Bonus = &addWinView(scene, "winView_Bonus", Meter::None, GiftBar::No);
}

} // namespace vialmix
