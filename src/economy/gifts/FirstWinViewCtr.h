#pragma once

#include "economy/gifts/GiftBox.h"
#include "economy/gifts/SkinGift.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

class Particles;
class Text;

/// The gift box that is offered once a day from level 7 on. The first one ever opens for free and
/// the later ones for an ad.
class FirstWinViewCtr : public Behaviour {
public:
    static inline Handle<FirstWinViewCtr> instance;

    /// In the plain store; 1 once the view has opened.
    static constexpr std::string_view isFirstOpenKey = "isFirstOpenKey";
    /// In the encrypted store; the day number of the last opening.
    static constexpr std::string_view getWinDayTime = "get_win_day_time_key";

    Node* view = nullptr;
    GiftBox box;
    /// The background that takes the place of the first coins under `V35IsBg`.
    SkinGift ctbg;
    Node* coin100 = nullptr;
    Text* coinTxt = nullptr;
    Particles* confetti = nullptr;
    Node* getBtn = nullptr;
    Node* adBtn = nullptr;
    /// Covers `adBtn` at the first opening ever.
    Node* adBtn_callBack = nullptr;
    Node* noBtn = nullptr;
    Node* titleFirstWin = nullptr;
    Node* titleFirstOpen = nullptr;
    /// The first gift ever is on screen.
    bool isFirstOpen = false;
    float giftFlyTime = 0.4f;
    int dayInterval = 1;

    /// Does nothing unless the gift is due. Opening uses the day up, whatever the player does; but
    /// a first gift ever that the game ended on before its box was opened or declined is due again,
    /// at the next call, as the first gift.
    void OpenView();
    bool CheckNewDay() const;
    static double GetCurrentTimeInDays();
    /// Back to the closed box.
    void ResetAll();

    void AdGetGift();
    /// Opens the box.
    void AdCallBack();
    void GiftOpenAct();
    void GetGift();
    void BgFly_ct() const { ctbg.flyToShop(giftFlyTime); }
    /// Closes the view, unless the box has been opened and its prize is still to be claimed.
    void decline() const;

private:
    void onWake() override;
    void onEnable() override { instance = this; }
    /// Pays the prize of a box that was still open when the game last ended.
    void onStart() override;
    void prepare(bool firstEver);
    void revealPrize();
    /// In the frame that forgets that it is owed.
    static void grantBackground();
    bool givesBackground() const;
    int coins() const;
};

} // namespace vialmix
