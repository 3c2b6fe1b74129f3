/*
 * Drives one skin shop. `pageOf` and `infoOf` turn a `SkinKind` into its fields and its accessors
 * for the skin in use, so buying, choosing and redrawing are written once for the four kinds. A
 * purchase checks stock and coins, grants the skin, charges for it and ends in `choose`, which
 * puts it to use and redraws the page through `refresh`. The price faces instead follow the coin
 * count on every update.
 */
#include "economy/shop/ShopViewCtr.h"

#include "core/services/ads/ADManager.h"
#include "core/services/ads/AdHandlers.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/skins/SkinCtr.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "economy/coins/CoinCountTool.h"
#include "economy/coins/Coins.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/ShopParts.h"
#include "economy/shop/TipCtr.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "platform/Random.h"
#include "ui/game/Game.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

// With three cells to a row, ids 0 to 5 fill two rows and 6 begins the third.
constexpr int kFirstIdOfLastRow = 6;
constexpr float kRevealTime = 0.45f;

struct KindInfo {
    int (SkinCtr::*current)() const;
    void (SkinCtr::*setCurrent)(int);
    const char* analyticsName;
};

std::size_t indexOf(SkinKind kind) {
    return static_cast<std::size_t>(kind);
}

// The kind's number is the index, so the rows have to stay in the order of `SkinKind`; `at` throws
// for a value beyond the table.
const KindInfo& infoOf(SkinKind kind) {
    static constexpr std::array<KindInfo, kSkinKinds.size()> kInfos{{
        {&SkinCtr::BallSkinID, &SkinCtr::SetBallSkinID, "Emoji"},
        {&SkinCtr::BottleSkinID, &SkinCtr::SetBottleSkinID, "Tube"},
        {&SkinCtr::BgSkinID, &SkinCtr::SetBgSkinID, "BG"},
        {&SkinCtr::GzSkinID, &SkinCtr::SetGzSkinID, "GZ"},
    }};
    return kInfos.at(indexOf(kind));
}

void showAll(const std::vector<Node*>& nodes, bool shown) {
    for (Node* node : nodes) {
        node->setActive(shown);
    }
}

} // namespace

// The result refers to this object's own fields and must not outlive it. Balls and bottles share
// their price marks, so the two need the same price: `showPrices` sets the shared marks once for
// each, and the later result stands.
ShopViewCtr::Page ShopViewCtr::pageOf(SkinKind kind) {
    const std::array<Page, kSkinKinds.size()> pages{{
        {ball, balls, coin300Show, coin300Hide},
        {bottle, bottles, coin300Show, coin300Hide},
        {bg, bgs, coin800Show, coin800Hide},
        {gz, gzs, coin500Show, coin500Hide},
    }};
    return pages.at(indexOf(kind));
}

void ShopViewCtr::onEnable() {
    instance = this;
    // Registered at each opening, so that with two shops in the scene the reward goes to the one
    // opened last.
    adHandlers().reward(AdType::ShopViewAddCoin) = {this, &ShopViewCtr::AdToAddCoin};
    for (const SkinKind kind : kSkinKinds) {
        // Skin 0 of each kind is granted before `refresh` reads who owns what, so its cell opens
        // unlocked.
        grantSkin(kind, 0);
        refresh(kind);
    }
    showPrices();
    if (Game::currentIs(GameKind::Pipes)) {
        Bottle();
        TipCtr::instance->BallClick();
        showBattleItems(ContrastTestCtr::V37IsBattle());
    } else {
        Bg();
    }
}

void ShopViewCtr::showBattleItems(bool shown) {
    bgScrollRect->setEnabled(shown);
    bgs.at(kBattleBackground)->node().setActive(shown);
    // A shop without overlays has no cells in `gzs`, and `at` would throw.
    if (gz) {
        gzs.at(kSpecialOverlay)->node().setActive(shown);
    }
}

void ShopViewCtr::refresh(SkinKind kind) {
    const Page page = pageOf(kind);
    // Such a shop has no sold-out mark for the kind either, so going on would make `at` throw
    // below.
    if (!page.root) {
        return;
    }
    const int current = std::invoke(infoOf(kind).current, *SkinCtr::instance);
    for (int id = 0; ShopItem * cell : page.cells) {
        const bool owned = ownsSkin(kind, id);
        cell->unlock->setActive(owned);
        cell->lock_new->setActive(!owned);
        cell->button->setInteractable(owned);
        // The mark tells what is in use, owned here or not: the shop form keeps its own record, and
        // the pipe skin or background that it puts to use may be locked in this shop.
        cell->select->setActive(id++ == current);
    }
    soldOutMarks.at(indexOf(kind))->setActive(isSoldOut(kind));
}

void ShopViewCtr::showPrices() {
    const int coins = GameState::coin.GetValue();
    for (const SkinKind kind : kSkinKinds) {
        const Page page = pageOf(kind);
        // Exactly the price is enough, the same rule that `buy` applies.
        showAll(page.affordable, coins >= skinPrice(kind));
        showAll(page.unaffordable, coins < skinPrice(kind));
    }
}

void ShopViewCtr::showPage(SkinKind shown) {
    for (const SkinKind kind : kSkinKinds) {
        // Skips a kind without a page, for which `selects` and `btns` have no entry.
        if (Node* page = pageOf(kind).root) {
            const bool isShown = kind == shown;
            page->setActive(isShown);
            selects.at(indexOf(kind))->setColor(kWhite.withAlpha(isShown ? 1 : 0));
            btns.at(indexOf(kind))->setColor(isShown ? color_light : color_dark);
        }
    }
    TipCtr::instance->markSeen(shown);
}

void ShopViewCtr::choose(SkinKind kind, int id) {
    std::invoke(infoOf(kind).setCurrent, *SkinCtr::instance, id);
    refresh(kind);
}

void ShopViewCtr::buy(SkinKind kind) {
    // Asked before the coins, so that a sold-out kind never answers with the message about missing
    // coins.
    if (isSoldOut(kind)) {
        return;
    }
    if (GameState::coin.GetValue() < skinPrice(kind)) {
        GameSenceViewCtr::instance->LockBtn(kNoCoins);
        return;
    }
    const std::vector<int> missing = missingSkins(kind);
    const int id = chance().pick(missing);
    // The grant has to come before `choose`, whose `refresh` reads the ownership in order to
    // unlock the new cell.
    grantSkin(kind, id);
    GameState::coin.ChangeValue(-skinPrice(kind));
    // The counter's animation is optional: without the tool the purchase goes on all the same.
    if (CoinCountTool::instance) {
        CoinCountTool::instance->DoCoinCountAct2();
    }
    choose(kind, id);
    FlurryEvents::instance->ShopEvent(infoOf(kind).analyticsName, std::to_string(id));
    FlurryEvents::instance->BuySkinEvent();
    if (kind == SkinKind::Background) {
        ContrastTestCtr::EventCtBuyBg2();
    }
    reveal(kind, id);
}

void ShopViewCtr::reveal(SkinKind kind, int id) {
    // Set to nothing first, so that the preview visibly grows in the cell just unlocked.
    Node& preview = *pageOf(kind).cells.at(static_cast<std::size_t>(id))->preview;
    scaleTo(preview.setScale(0), 1, kRevealTime).ease(Ease::OutBack);

    // Tubes and backgrounds are done here; only the ball and overlay lists are also scrolled
    // towards the new skin.
    if (kind != SkinKind::Ball && kind != SkinKind::Overlay) {
        return;
    }
    ScrollView& list = kind == SkinKind::Ball ? *scrollRect : *scrollRect_gz;
    if (id == 1) {
        list.setVerticalPosition(1);
    } else if (id >= kFirstIdOfLastRow) {
        list.setVerticalPosition(0);
    }
}

void ShopViewCtr::WatchAd() {
    requestRewardedAd(AdType::ShopViewAddCoin);
}

void ShopViewCtr::AdToAddCoin() {
    // The same constant is printed on the ad button, so the label and the payment agree at 200.
    GameState::coin.ChangeValue(kShopAdCoins);
    showCoinGain(*GameSenceViewCtr::instance->coinFlyObj);
}

} // namespace vialmix
