/*
 * Shows a wheel prize or a gift box and pays it out. SetSpinGiftView clears the view and shows the
 * picture for rollID; a box is opened first, then drawGift settles what it holds and showGift
 * reveals it. A claim ends in GetGift, which pays boosters by a flying icon, and coins and skins
 * at once. UnpaidPrize is the stored promise beside all this: it is forgotten as the payment is
 * made, so payUnpaidPrize can settle what an earlier run left open.
 */
#include "economy/wheel/SpinActCtr.h"

#include "core/services/ads/ADManager.h"
#include "core/services/ads/AdHandlers.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/Boosters.h"
#include "core/state/GameState.h"
#include "core/state/OnceFlag.h"
#include "economy/coins/Coins.h"
#include "economy/gifts/FlyingPrize.h"
#include "economy/shop/SkinOwnership.h"
#include "economy/wheel/NewLuckyRoll.h"
#include "economy/wheel/Prize.h"
#include "economy/wheel/SpinTimeCtr.h"
#include "economy/wheel/UnpaidPrize.h"
#include "engine/widgets/Particles.h"
#include "platform/Preferences.h"
#include "ui/game/Game.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr std::string_view kFirstWinGiftKey = "IsFirstWinGift";
/// The later skins are left to the shop.
constexpr int kLastGiftSkin = 5;

Node& prizeView() {
    return *GameSenceViewCtr::instance->spinGiftView;
}

int advanceGiftCount(int steps) {
    const int count = SpinTimeCtr::GetGiftCount() + steps;
    SpinTimeCtr::SetGiftCount(count);
    return count;
}

/// The stock rises as the icon arrives. In a game without that tool the icon shrinks where it is.
void flyToTool(FlyingPrize& icon, BoostType booster, float seconds, int count) {
    const Node* button = Game::current() ? Game::current()->toolButton(booster) : nullptr;
    StoredValue<int>& stock = boosterKind(booster).stock;
    // Without a button the target is the icon's own place, so the flight still ends and pays the
    // stock.
    icon.fly((button ? *button : icon.node()).worldPosition(), seconds, Ease::Linear,
             {&icon, [&stock, count] {
                  // Stock and record change together on landing, so a flight that is cut short
                  // leaves the record to be paid later.
                  stock.ChangeValue(count);
                  UnpaidPrize::forget();
              }});
}

} // namespace

void SpinActCtr::onWake() {
    adHandlers().reward(AdType::AdGetSpinReward) = {this, [this] { GetGift(kAdMultiplier); }};
    adHandlers().reward(AdType::AdGetWin10Gift) = {this, [this] { GetGift(1); }};
}

std::array<Node*, 7> SpinActCtr::pictures() const {
    // In the order of prize ids 1 to 7, since SetSpinGiftView picks by id - 1: id 3 gives coin100.
    // The gift box, id 8, has no picture here.
    return {coin50, pass, coin100, addAndPass, coin25, add, coin75};
}

void SpinActCtr::payUnpaidPrize() {
    const UnpaidPrize unpaid = UnpaidPrize::stored();
    if (unpaid.id == kGiftBoxPrize) {
        // A recorded gift that passes the checks is paid as it was shown; otherwise one is drawn
        // now.
        if (!takeShownGift(unpaid)) {
            drawGift();
        }
        showGift();
        grantGift();
    } else if (unpaid.id != 0) {
        grant(prizeOf(unpaid.id), unpaid.times);
    }
}

void SpinActCtr::openWinGift() {
    // Only the first one is free; leaving a later one is the same as declining it. The flag is
    // taken as the free box is kept for paying, so that a kill before the claim cannot leave a
    // second one free.
    firstWinGiftFree_ = takeOnceFlag(kFirstWinGiftKey);
    // A box that still needs its ad is not stored, so drawGift does not record its gift either.
    if (firstWinGiftFree_) {
        UnpaidPrize{kGiftBoxPrize}.store();
    }
    *NewLuckyRoll::rollID = kGiftBoxPrize;
    SetSpinGiftView(true);
}

void SpinActCtr::SetSpinGiftView(bool fromWinView) {
    // Set before the box opens: it decides which buttons appear and, on claiming, how the gift is
    // delivered.
    isWinViewGift = fromWinView;
    ResetAll();
    AllViewTool::open(&prizeView());
    // prizeOf turns an unknown id into 0, which lights no picture and keeps the index below in
    // range.
    const int id = prizeOf(*NewLuckyRoll::rollID).id;
    if (id == kGiftBoxPrize) {
        getOrAdBtn->setActive(false);
        GiftOpenAct();
    } else if (id != 0) {
        pictures()[static_cast<std::size_t>(id - 1)]->setActive(true);
        confetti->play();
    }
}

// Clears what the last prize left on show. The claim pair goes back on, because a gift box turns
// it off.
void SpinActCtr::ResetAll() {
    for (Node* picture : pictures()) {
        picture->setActive(false);
    }
    for (Node* part : {addGift, box.hz, onlyGetBtn, adGetBtn, closeBtn}) {
        part->setActive(false);
    }
    bottle.hide();
    bg.hide();
    box.close();
    getOrAdBtn->setActive(true);
}

void SpinActCtr::GiftOpenAct() {
    box.open().onComplete(this, &SpinActCtr::revealGift);
}

void SpinActCtr::revealGift() {
    box.hz->setActive(false);
    confetti->play();
    drawGift();
    showGift();
}

void SpinActCtr::drawGift() {
    if (!offerSkinInTurn()) {
        giftIndex = Gift::Containers;
    }
    // The gift is kept with the box in the frame that moves the counter, so that a box that is cut
    // short pays what it showed.
    if (UnpaidPrize::stored().id == kGiftBoxPrize) {
        UnpaidPrize{kGiftBoxPrize, 1, static_cast<int>(giftIndex), giftIndex_index}.store();
    }
}

bool SpinActCtr::takeShownGift(const UnpaidPrize& unpaid) {
    const auto gift = static_cast<Gift>(unpaid.gift);
    const bool isSkin = gift == Gift::TubeSkin || gift == Gift::Background;
    // A skin needs an id from 1 to 5, and apart from the skins only Containers is accepted. A
    // refused record leaves the current gift untouched.
    if (isSkin ? unpaid.skin < 1 || unpaid.skin > kLastGiftSkin : gift != Gift::Containers) {
        return false;
    }
    giftIndex = gift;
    giftIndex_index = unpaid.skin;
    return true;
}

void SpinActCtr::showGift() {
    if (giftIndex == Gift::Containers) {
        addGift->setActive(true);
        showClaimButtons();
    } else {
        const SkinGift& skin = giftIndex == Gift::TubeSkin ? bottle : bg;
        // The claim buttons wait until the skin has finished its entrance.
        skin.show(giftIndex_index).onComplete(this, &SpinActCtr::showClaimButtons);
    }
}

bool SpinActCtr::offerSkinInTurn() {
    // The counter names the kind in turn: 0 backgrounds, 1 ball skins, 2 tube skins. It moves on
    // past every kind that has nothing to offer.
    constexpr int kKinds = 3;
    // From a stored count of 1 the first try is 2, tube skins, then 3 for backgrounds and 4 for
    // ball skins. Three misses move the count by 3, so the next box starts with the same kind.
    const auto offerInTurn = [this](int count) {
        const int turn = count % kKinds;
        return turn == 0 ? GetBg() : turn == 1 ? GetBall() : GetBottle();
    };
    for (int tried = 0; tried < kKinds; ++tried) {
        if (offerInTurn(advanceGiftCount(1))) {
            return true;
        }
    }
    return false;
}

// Tube skins are offered only in the Pipes game; elsewhere the turn passes on.
bool SpinActCtr::GetBottle() {
    return Game::currentIs(GameKind::Pipes) && offer(bottle, Gift::TubeSkin);
}

bool SpinActCtr::offer(const SkinGift& skin, Gift kind) {
    // Offers the lowest id not yet owned: with 1 and 2 owned, that is 3.
    for (int id = 1; id <= kLastGiftSkin; ++id) {
        if (!ownsSkin(skin.kind(), id)) {
            giftIndex = kind;
            giftIndex_index = id;
            return true;
        }
    }
    return false;
}

// A box from the win view needs an ad unless it is the free first one. Then the ad and close
// buttons take the place of the plain claim.
void SpinActCtr::showClaimButtons() const {
    const bool needsAd = isWinViewGift && !firstWinGiftFree_;
    onlyGetBtn->setActive(!needsAd);
    adGetBtn->setActive(needsAd);
    closeBtn->setActive(needsAd);
}

void SpinActCtr::AdGetGift() {
    requestRewardedAd(AdType::AdGetSpinReward);
}

void SpinActCtr::Win10GiftAd() {
    requestRewardedAd(AdType::AdGetWin10Gift);
}

void SpinActCtr::decline() const {
    if (closeBtn->active()) {
        prizeView().get<AllViewTool>()->CloseAct();
    }
}

// The multiplier x applies to wheel prizes only; a box ignores it.
void SpinActCtr::GetGift(int x) {
    prizeView().setActive(false);
    if (*NewLuckyRoll::rollID == kGiftBoxPrize) {
        grantGift();
        // Cleared after the payment, which still reads it.
        isWinViewGift = false;
    } else {
        grant(prizeOf(*NewLuckyRoll::rollID), x);
    }
}

void SpinActCtr::grant(const Prize& prize, int x) const {
    if (prize.pass || prize.add) {
        // Boosters are paid only when their icon lands, so the record now takes the multiplier
        // too: a tripled prize that is cut short in flight still pays 3.
        UnpaidPrize{prize.id, x}.store();
    }
    if (prize.coins > 0) {
        UnpaidPrize::forget();
        GameState::coin.ChangeValue(prize.coins * x);
        showCoinGain(*GameSenceViewCtr::instance->spinCoinFlyObj);
    }
    if (prize.pass) {
        flyToTool(prize.add ? *pass2 : *pass1, BoostType::tip, getGiftTime, x);
    }
    if (prize.add) {
        flyToTool(prize.pass ? *add2 : *add1, BoostType::add, getGiftTime, x);
    }
}

void SpinActCtr::grantGift() {
    // Forgotten first, because grant below stores a new record for the containers, which a later
    // forget would erase.
    UnpaidPrize::forget();
    if (giftIndex == Gift::TubeSkin || giftIndex == Gift::Background) {
        grantSkinGift(giftIndex == Gift::TubeSkin ? bottle : bg);
    } else if (giftIndex == Gift::Containers && isWinViewGift) {
        // In the win view the containers join the stock at once, with no icon in flight.
        GameState::addBottleHint.ChangeValue(kContainersInGift);
    } else if (giftIndex == Gift::Containers) {
        *NewLuckyRoll::rollID = kContainerPrize;
        // From the wheel the containers are paid as prize 6 times 3, with a record that lasts
        // until the icon lands.
        grant(prizeOf(kContainerPrize), kContainersInGift);
    }
}

void SpinActCtr::grantSkinGift(const SkinGift& skin) {
    if (isWinViewGift) {
        skin.raiseBadge();
    } else if (giftIndex == Gift::TubeSkin) {
        BottleFly();
    } else {
        BgFly();
    }
    // Ownership is given in this same call and does not wait for a flight to end.
    grantSkin(skin.kind(), giftIndex_index);
    FlurryEvents::instance->SkinOutEvent();
}

} // namespace vialmix
