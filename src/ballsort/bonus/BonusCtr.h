#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Image;
class ScoreTxtCtr;
class Text;

/// The display of a timed bonus level: its banners, its countdown and the coins collected.
class BonusCtr : public Behaviour {
public:
    static inline Handle<BonusCtr> instance;

    Node* bonusObj = nullptr;
    Image* djsImg = nullptr;
    Text* djsTxt = nullptr;
    ScoreTxtCtr* coinTxt = nullptr;
    /// Dims the screen behind a banner, and keeps taps from the board until the clock runs.
    Image* mask = nullptr;
    /// The start banner and the time-over banner.
    Node* hf = nullptr;
    Node* hf_over = nullptr;

    int coinCount = 0;
    /// The time limit in seconds.
    int time = 30;
    /// The countdown has passed zero.
    Signal<> timeUp;

    void PreSetObjs(int tt);
    void InvokeHfAct();
    /// Plays the start banner, then starts the countdown.
    void HfAct();
    void Djs(int tt);
    void GetCoin(int num);
    /// Books a completed bottle (`change` 1) or takes it back (-1). `from` is a world position.
    void creditBottle(int colour, int change, Vec2 from);
    /// Stops the countdown.
    void Win();
    void HfAct_Over();
    void CloseBonusObj();

private:
    void onEnable() override { instance = this; }

    void reset();
    void showTime(int secondsLeft) const;
    Sequence slide(Node& banner);
    Routine bannerWhenInSight();
    Routine countDown();

    Tween t;
    Tween slide_;
};

} // namespace vialmix
