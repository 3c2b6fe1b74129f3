#pragma once

#include <array>

#include "economy/gifts/GiftBox.h"
#include "economy/gifts/SkinGift.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

class Particles;
struct Prize;
struct UnpaidPrize;

/// Shows and pays the prize of `NewLuckyRoll::rollID`, after a spin or for the 10-win bar. A gift
/// box holds tube skins and backgrounds by turns, and three extra containers once those run out.
class SpinActCtr : public Behaviour {
public:
    enum class Gift { None = -1, BallSkin, TubeSkin, Background, Containers };

    static inline Handle<SpinActCtr> instance;

    /// The pictures of the prizes.
    Node* coin25 = nullptr;
    Node* coin50 = nullptr;
    Node* coin75 = nullptr;
    Node* coin100 = nullptr;
    Node* pass = nullptr;
    Node* add = nullptr;
    Node* addAndPass = nullptr;
    GiftBox box;
    /// What the box may hold.
    SkinGift bottle;
    SkinGift bg;
    Node* addGift = nullptr;
    Particles* confetti = nullptr;

    /// The icons that fly to the solution and extra-container buttons: the first of each for a
    /// prize of one booster, the second for that of both.
    FlyingPrize* pass1 = nullptr;
    FlyingPrize* add1 = nullptr;
    FlyingPrize* pass2 = nullptr;
    FlyingPrize* add2 = nullptr;

    Node* onlyGetBtn = nullptr;
    Node* adGetBtn = nullptr;
    Node* closeBtn = nullptr;
    Node* getOrAdBtn = nullptr;

    /// The last draw, and the id of its skin.
    Gift giftIndex = Gift::None;
    int giftIndex_index = -1;
    /// Seconds of a booster's and of a skin's flight.
    float getGiftTime = 0.5f;
    float giftFlyTime = 0.4f;
    /// The open gift box came from the 10-win bar.
    bool isWinViewGift = false;

    void SetSpinGiftView(bool fromWinView);
    /// The gift box of the full 10-win bar.
    void openWinGift();
    void ResetAll();

    /// Closes the view and grants the prize `x` times.
    void GetGift(int x);
    /// Asks for the ad that triples a prize.
    void AdGetGift();
    /// Asks for the ad that pays a later 10-win gift.
    void Win10GiftAd();
    /// Closes the view only where it offers that, so that the back key never drops a prize.
    void decline() const;

private:
    void onWake() override;
    void onEnable() override { instance = this; }
    void onStart() override { payUnpaidPrize(); }

    /// By prize id, from 1; the gift box has none.
    std::array<Node*, 7> pictures() const;
    void payUnpaidPrize();
    void GiftOpenAct();
    void revealGift();
    /// Moves the gift counter and sets `giftIndex` and `giftIndex_index`.
    void drawGift();
    /// Takes the gift that a box cut short showed, when it is one that a box can give.
    bool takeShownGift(const UnpaidPrize& unpaid);
    /// Brings the picture of the drawn gift in, and then the claim buttons.
    void showGift();
    bool offerSkinInTurn();
    static bool GetBall() { return false; }
    bool GetBottle();
    bool GetBg() { return offer(bg, Gift::Background); }
    /// Takes the first skin of that kind that is not owned yet; false when all are.
    bool offer(const SkinGift& skin, Gift kind);
    void showClaimButtons() const;

    void grant(const Prize& prize, int x) const;
    void grantGift();
    void grantSkinGift(const SkinGift& skin);
    void BottleFly() const { bottle.flyToShop(giftFlyTime); }
    void BgFly() const { bg.flyToShop(giftFlyTime); }

    /// The open box of the 10-win bar is the first one, which needs no ad.
    bool firstWinGiftFree_ = false;
};

} // namespace vialmix
