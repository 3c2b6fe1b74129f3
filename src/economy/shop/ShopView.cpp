/*
 * Builds the skin shop twice from one table of page plans, with and without the overlay page, and
 * wires the tabs, cells and buy buttons to the `ShopViewCtr` of their own dialog. The controller's
 * lists are filled by `push_back` in plan order or id order and read back by `SkinKind` or skin
 * id, so these orders have to agree. Both shops hand their tab badges to a single `TipCtr`.
 */
#include "economy/shop/ShopView.h"

#include <tuple>

#include "economy/coins/Coins.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/ShopParts.h"
#include "economy/shop/ShopViewCtr.h"
#include "economy/shop/SkinPreview.h"
#include "economy/shop/TipCtr.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EvenTextSize.h"
#include "engine/widgets/Image.h"
#include "ui/hud/FeatureBar.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

constexpr Vec2 kPanelSize{980, 1680};
constexpr Slot kWallet{{0, 698}, {300, 80}};
constexpr Slot kTabRow{{0, 552}, {884, 176}};
constexpr Slot kNote{{0, 424}, {884, 56}};
// Two rows of tubes need 2 * 472 + 16 = 960 of the 976 units of height, so that page fits without
// scrolling.
constexpr Slot kList{{0, -102}, {900, 976}};
// The two buttons share the 884 units of the tab row: this one runs from -442 to 106, the ad
// button from 126 to 442.
constexpr Slot kBuyButton{{-168, -704}, {548, 164}};
constexpr Slot kAdButton{{284, -704}, {316, 164}};
constexpr float kSpacing = 16;
// Three cells and two gaps make 3 * 284 + 2 * 16 = 884, which fits the list's width of 900.
constexpr Vec2 kCell{284, 352};
/// The six tubes fill their page in two rows.
constexpr Vec2 kTubeCell{284, 472};

struct PagePlan {
    SkinKind kind;
    /// Names the tab and, after "Buy" and "Select", the page's buttons.
    std::string name;
    Phrase title;
    Phrase note;
    /// The skin that the tab shows.
    int sample;
    // Pointers to members let the same building code wire a page of any kind.
    void (ShopViewCtr::*show)();
    void (ShopViewCtr::*buy)();
    void (ShopViewCtr::*select)(int);
};

std::vector<PagePlan> pagePlans() {
    using Shop = ShopViewCtr;
    // The rows follow the order of `SkinKind`, since `selects`, `btns` and `soldOutMarks` are
    // indexed by it. The overlays stand last so that `addSkinShop` can drop them with `pop_back`.
    return {
        {SkinKind::Ball, "Ball", viewText("skins_balls"), viewText("skins_balls_note"), 0,
         &Shop::Ball, &Shop::BuyBall, &Shop::SelectBall},
        {SkinKind::Bottle, "Bottle", viewText("skins_tubes"), viewText("skins_tubes_note"), 3,
         &Shop::Bottle, &Shop::BuyBottle, &Shop::SelectBottle},
        {SkinKind::Background, "Bg", viewText("skins_backgrounds"),
         viewText("skins_backgrounds_note"), 2, &Shop::Bg, &Shop::BuyBg, &Shop::SelectBg},
        {SkinKind::Overlay, "Gz", viewText("skins_overlays"), viewText("skins_overlays_note"), 1,
         &Shop::Gz, &Shop::BuyGz, &Shop::SelectGz},
    };
}

/// Returns the tab's badge.
Node& addTab(Node& row, ShopViewCtr& shop, const PagePlan& plan, float width) {
    Node& tab = theme::box(row, plan.name, {{0, 0}, {width, kTabRow.size.y}});
    const Slot whole{{0, 0}, tab.size()};
    // The plate and the highlight cover the same area, with the highlight on top. `showPage` tints
    // the first and turns the second on or off through its alpha.
    shop.btns.push_back(&theme::plate(tab, "ui/card_raised", whole));
    shop.selects.push_back(&theme::plate(tab, "ui/card_selected", whole));
    addSkinPreview(tab, plan.kind, plan.sample, {{0, 26}, {100, 96}});
    theme::label(tab, plan.title, {{0, -46}, {width - 20, 48}}, theme::kCaptionFont);
    theme::makeButton(tab).clicked.connect(&shop, plan.show);
    return theme::noticeDot(tab, "Badge").setActive(false);
}

/// Thin enough to show what the player is missing.
Node& addLockCover(Node& cell, SkinKind kind, int id) {
    Node& cover = theme::plate(cell, "shop/tile", {}, kWhite.withAlpha(0.28f)).node().stretch();
    addPadlock(cover);
    // An ordinary skin gets the padlock alone; the others also carry a tag, with separate words
    // for backgrounds.
    if (!isOrdinarySkin(kind, id)) {
        const Phrase origin = kind == SkinKind::Background ? viewText("skins_battle_reward")
                                                           : viewText("skins_not_for_sale");
        Node& tag = theme::plate(cover, "ui/toast", {{0, -122}, {256, 76}}).node();
        theme::lightLabel(tag, origin, {{0, 3}, {228, 60}}, 32);
    }
    return cover;
}

ShopItem& addCell(Node& list, const PagePlan& plan, int id, Vec2 size, TubeFilling filling) {
    Node& cell = theme::box(list, "Select" + plan.name + std::to_string(id), {{0, 0}, size});
    auto& item = cell.attach<ShopItem>();
    // Built from back to front. The cover comes after the preview in order to veil it, and the
    // chosen mark after the cover, because a locked skin can be the one in use and then shows
    // both.
    addTile(cell);
    item.unlock = &addSpotlight(cell);
    // A tube is narrow, so only its height has to fit.
    const Vec2 room = plan.kind == SkinKind::Bottle ? Vec2(size.y - 64) : size - Vec2(40, 48);
    // A tube cell 472 high gives a square room of 408, wider than the cell itself; the other cells
    // leave 284 - 40 = 244 by 352 - 48 = 304.
    item.preview = &addSkinPreview(cell, plan.kind, id, {{0, 4}, room}, filling);
    item.lock_new = &addLockCover(cell, plan.kind, id);
    item.select = &addChosenMark(cell);
    item.button = &theme::makeButton(cell);
    return item;
}

void addBuyButton(Node& page, ShopViewCtr& shop, const PagePlan& plan) {
    Node& button = theme::box(page, "Buy" + plan.name, kBuyButton);
    // `Page` holds references, so the `push_back` below reaches the shop's own lists. Balls and
    // tubes share one pair of lists, which therefore collects the faces of both pages.
    const ShopViewCtr::Page fields = shop.pageOf(plan.kind);
    // Both looks are built in full, one over the other. `showPrices` then only has to activate one
    // and hide the other as the coins change.
    for (const bool affordable : {true, false}) {
        const PriceFace face = addPriceFace(button, viewText("skins_random"), skinPrice(plan.kind));
        face.setAffordable(affordable);
        (affordable ? fields.affordable : fields.unaffordable).push_back(&face.plate->node());
    }
    // Added after the price faces so that it covers them both when `refresh` activates it.
    Node& soldOut = theme::plate(button, "ui/button_pale", {}).node().stretch();
    theme::picture(soldOut, "ui/tick", {{78, 8}, {88, 88}, Anchor::Left});
    theme::body(soldOut, viewText("skins_sold_out"), {{48, 8}, {380, 116}});
    shop.soldOutMarks.push_back(&soldOut);
    theme::makeButton(button).clicked.connect(&shop, plan.buy);
}

ScrollView& addPage(Node& panel, ShopViewCtr& shop, const PagePlan& plan, TubeFilling filling) {
    const ShopViewCtr::Page fields = shop.pageOf(plan.kind);
    // Pages start inactive; the controller's `onEnable` opens one of them.
    Node& page = theme::sheet(panel, plan.name + "Page").setActive(false);
    // Sets the shop's own pointer through the reference. A kind that has no plan keeps a null
    // root, by which the controller knows to skip it.
    fields.root = &page;
    theme::caption(page, plan.note, kNote);

    const Vec2 cellSize = plan.kind == SkinKind::Bottle ? kTubeCell : kCell;
    const theme::ScrollList list = theme::scrollList(page, "List", kList, cellSize, kSpacing);
    // Ids are added in rising order, because the controller takes a cell's position in the list
    // for its skin id.
    for (int id = 0; id < skinCount(plan.kind); ++id) {
        ShopItem& cell = addCell(*list.content, plan, id, cellSize, filling);
        // `select` and `id` are captured by value, since the plans and the loop variable are gone
        // by the time of a tap.
        cell.button->clicked.connect(&shop,
                                     [&shop, select = plan.select, id] { (shop.*select)(id); });
        fields.cells.push_back(&cell);
    }
    addBuyButton(page, shop, plan);
    return *list.view;
}

struct BuiltShop {
    Node* view;
    /// By `SkinKind`.
    std::array<Node*, kSkinKinds.size()> badges{};
};

BuiltShop addShop(PlayScene& scene, std::string name, const std::vector<PagePlan>& plans) {
    const DialogView dialog =
        addDialogView(scene, std::move(name), viewText("skins_title"), kPanelSize);
    Node& panel = *dialog.panel;
    auto& shop = dialog.view->attach<ShopViewCtr>();
    addCoinCounter(panel, kWallet);

    // Decided once for the whole shop, while it is built: the previews are not filled anew later.
    const TubeFilling filling = scene.isWater ? TubeFilling::Water : TubeFilling::Balls;
    Node& tabs = theme::row(panel, "Tabs", kTabRow, kSpacing);
    tabs.attach<EvenTextSize>(theme::kCaptionFont);
    // One gap is added to the row before dividing, because n tabs have only n - 1 gaps. Four tabs
    // get 900 / 4 - 16 = 209 units each, three get 900 / 3 - 16 = 284, and both sets fill the 884
    // exactly.
    const float tabWidth =
        (kTabRow.size.x + kSpacing) / static_cast<float>(plans.size()) - kSpacing;
    BuiltShop built{dialog.view};
    // Starts out null, so with three plans the overlay list, and likewise its badge, stays null.
    std::array<ScrollView*, kSkinKinds.size()> lists{};
    for (std::size_t i = 0; i < plans.size(); ++i) {
        built.badges.at(i) = &addTab(tabs, shop, plans[i], tabWidth);
        lists.at(i) = &addPage(panel, shop, plans[i], filling);
    }
    // Unpacked by position, so this too relies on the plan order. The controller keeps no tube
    // list, as it never scrolls that page.
    const auto [ballList, tubeList, backgroundList, overlayList] = lists;
    shop.scrollRect = ballList;
    shop.bgScrollRect = backgroundList;
    shop.scrollRect_gz = overlayList;

    addFreeCoinsButton(panel, "WatchAd", kAdButton).clicked.connect(&shop, &ShopViewCtr::WatchAd);
    return built;
}

} // namespace

void addSkinShop(PlayScene& scene) {
    // Attached to the scene's services and not to a dialog, because it serves both shops and the
    // button that opens them.
    auto& tips = scene.services.attach<TipCtr>();
    Button& opener = theme::iconButton(scene.features.slot(hud::Feature::Shop), "OpenShopView",
                                       "icons/shop", {{0, 0}, hud::kIconButtonSize});
    opener.clicked.connect(&scene.views, &GameSenceViewCtr::OpenShopView);
    tips.shop = &theme::noticeDot(opener.node(), "ShopBadge").setActive(false);

    std::vector<PagePlan> plans = pagePlans();
    const BuiltShop full = addShop(scene, "shopView_gzct", plans);
    scene.views.shopView_gzct = full.view;
    // `tuple_cat` turns the array of badges into a tuple, which `tie` can hand out to the four
    // fields in plan order.
    std::tie(tips.ball_ct, tips.bottle_ct, tips.bg_ct, tips.gz) = std::tuple_cat(full.badges);

    plans.pop_back();
    const BuiltShop plain = addShop(scene, "shopView", plans);
    scene.views.shopView = plain.view;
    // The array has four places even for three pages; `std::ignore` takes the empty last one, as
    // both tuples must have the same length.
    std::tie(tips.ball, tips.bottle, tips.bg, std::ignore) = std::tuple_cat(plain.badges);
}

} // namespace vialmix
