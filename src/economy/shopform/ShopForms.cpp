/*
 * Builds the node trees of the shop form and the claim form and hands their parts to the form
 * classes. addShopForms registers one builder per form id with the scene's form stack. Each
 * builder attaches its form first and then fills in its pointers as the parts are made. Siblings
 * are added from back to front, so their order matters when something is moved.
 */
#include "economy/shopform/ShopForms.h"

#include "economy/shop/SkinPreview.h"
#include "economy/shopform/BackgroundsSVCtrl.h"
#include "economy/shopform/ClaimRewardUIForm.h"
#include "economy/shopform/ItemTemplates.h"
#include "economy/shopform/PipeSkinsSVCtrl.h"
#include "economy/shopform/ShopUIForm.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "ui/forms/UIManager.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Slot kAwning{{0, -238}, {1080, 130}, Anchor::Top};
// Its top edge is at -84 + 560 = 476, which leaves 28 below the tabs, whose lower edge is at 568 -
// 64 = 504.
constexpr Slot kPanel{{0, -84}, {980, 1120}};
/// With this height the lists' one scroll step leads exactly to their end.
constexpr Slot kList{{0, 6}, {900, 1052}};
constexpr Vec2 kTabSize{430, 128};
// Half the tab width is 215, so each tab starts 11 from the middle and the gap between them is 22.
constexpr float kTabX = 226;
constexpr float kTabY = 568;
// The two buttons together span the panel's width: this one runs from -490 to 98, the other from
// 130 to 490.
constexpr Slot kBuyButton{{-196, -784}, {588, 164}};
constexpr Slot kAdButton{{310, -784}, {360, 164}};
constexpr float kCardScale = 1.7f;

/// Hides the board, and keeps taps from it.
void addWall(Node& form) {
    theme::background(form, "backgrounds/bg_0").raycastTarget = true;
}

Button& addTab(Node& form, std::string name, SkinKind kind, const Phrase& title, float x) {
    constexpr int kSampleSkin = 2;
    Node& tab = theme::box(form, std::move(name), {{x, kTabY}, kTabSize});
    theme::plate(tab, "ui/card_raised", {{0, 0}, kTabSize});
    // No filling is given, so the tube tab gets the water scene's preview, not the one with balls.
    addSkinPreview(tab, kind, kSampleSkin, {{76, 4}, {96, 96}, Anchor::Left});
    theme::body(tab, title, {{44, 4}, {280, 96}});
    return theme::makeButton(tab);
}

template <class List>
List& addList(Node& panel, std::string name, ShopItem_W& (*buildItem)(Node&)) {
    // Item height plus this gap makes one row pitch. The grid and the content height that addEntry
    // computes therefore agree; a gap chosen separately would cut off the last rows or leave empty
    // space.
    constexpr float kGap = ShopSVCtrl::kRowPitch - kShopItemSize.y;
    Node& window = theme::box(panel, std::move(name), kList);
    window.attach<CanvasGroup>();
    Node& content = ScrollView::make(window).content();
    content.attach<GridLayout>(kShopItemSize, Vec2(kGap)).setPadding(ShopSVCtrl::kMargin);
    auto& list = window.attach<List>();
    list.Template = buildItem;
    // Must be set before the list wakes, because its onWake adds entries and addEntry resizes this
    // node.
    list.Content = &content;
    return list;
}

void addHeader(Node& node, ShopUIForm& form) {
    theme::picture(node, "shop/awning", kAwning);
    form.Back = &theme::iconButton(node, "Back", "icons/back", hud::kSettings);
    form.Title = &theme::lightLabel(node, formText("shop"), hud::kLevelCaption, theme::kTitleFont);
    const theme::Pill wallet = theme::coinPill(node, "Coins", hud::kCoinPill);
    form.CoinAmount = wallet.amount;
    // The form gets both the pill's amount and the node of its icon.
    form.Coins = &wallet.icon->node();
}

UIForm& buildShopForm(Node& node) {
    auto& form = node.attach<ShopUIForm>();
    addWall(node);
    addHeader(node, form);

    // Made before the tabs so that it lies behind them, and 20 larger, so that a rim of 10 shows
    // on each side.
    form.Selector =
        &theme::plate(node, "ui/rounded", {{0, 0}, kTabSize + 20.0f}, palette::kGold).node();
    form.Btn_PipeSkins =
        &addTab(node, "Btn_PipeSkins", SkinKind::Bottle, viewText("skins_tubes"), -kTabX);
    form.Btn_Backgrounds = &addTab(node, "Btn_Backgrounds", SkinKind::Background,
                                   viewText("skins_backgrounds"), kTabX);

    Node& panel = theme::panel(node, "Panel", kPanel);
    // The list type and the item builder must match: a list's entries are told apart only by what
    // its builder attaches.
    form.PipeSkinsCtrl = &addList<PipeSkinsSVCtrl>(panel, "PipeSkins", buildPipeItem);
    form.BackgroundsCtrl = &addList<BackgroundsSVCtrl>(panel, "Backgrounds", buildBackgroundItem);

    Node& buy = theme::box(node, "RandomBuy", kBuyButton);
    form.priceFace = addPriceFace(buy, viewText("skins_random"), ShopUIForm::kPipeSkinPrice);
    form.RandomBuy = &theme::makeButton(buy);
    form.WatchAD = &addFreeCoinsButton(node, "WatchAD", kAdButton);
    return form;
}

UIForm& buildClaimForm(Node& node) {
    auto& form = node.attach<ClaimRewardUIForm>();
    addWall(node);

    // A box without size, serving as the pivot for the glow and the rays, which fade and turn as
    // one. Its 140 equals the card's resting height in the claim form.
    form.Halo = &theme::box(node, "Halo", {{0, 140}, {0, 0}});
    form.Halo->attach<CanvasGroup>();
    theme::glow(*form.Halo, {{0, 0}, {1400, 1400}}, palette::kMagenta);
    theme::spillIfWide(
        theme::picture(*form.Halo, "ui/rays", {{0, 0}, {1500, 1500}}, palette::kGold));

    theme::ribbon(theme::box(node, "Heading", {{0, 640}, {theme::kDialogWidth, 0}}),
                  formText("shop_unlocked"));
    // The picture is the back of the card, and the item's copy is later spawned as its child, so
    // both move, flip and scale together. At 1.7 the 420 by 354 card measures about 714 by 602.
    // RewardAnim replaces the position given here.
    form.Reward = &theme::picture(node, "shop/card_back", {{0, 0}, kShopItemSize})
                       .node()
                       .setScale(kCardScale);
    form.ClaimBtn = &theme::textButton(node, "ClaimBtn", "icons/tick", viewText("prize_claim"),
                                       {{0, -440}, theme::kWideButton}, theme::Tone::Green);
    return form;
}

} // namespace

void addShopForms(PlayScene& scene) {
    // Passes the builder itself, not a finished form. `scene.forms` must be set by now.
    scene.forms->addTemplate(ShopUIForm::kId, buildShopForm);
    scene.forms->addTemplate(ClaimRewardUIForm::kId, buildClaimForm);
}

} // namespace vialmix
