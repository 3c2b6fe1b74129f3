#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "platform/PerLaunch.h"

namespace vialmix {

class CanvasGroup;
class Image;
class Text;

/// The view after a won level. It draws the win coins and pays them, plain or multiplied for an ad,
/// once for each opening; the claim starts the next level.
class WinViewCtr : public Behaviour {
public:
    /// The win coins are drawn from these, both included.
    static constexpr int kFewestCoins = 13;
    static constexpr int kMostCoins = 23;

    /// The win view that was enabled last.
    static inline Handle<WinViewCtr> instance;
    /// Openings of any win view in this launch.
    static inline PerLaunch<int> winNum;
    /// While set, the plain claim pays `bonus`. Every opening clears it.
    static inline PerLaunch<bool> isBonusLv;
    static inline PerLaunch<int> bonus;
    /// The multiplier at which the needle was last stopped.
    static inline PerLaunch<int> ctCount{1};

    /// The celebrations, of which each opening shows the next.
    std::vector<Node*> winActObjs;
    Node* nextBtn = nullptr;
    /// Holds both claim buttons.
    CanvasGroup* claims = nullptr;
    /// The win coins, ten times as many, and "x10". Each may be none.
    Text* cointxt = nullptr;
    Text* coinbltxt = nullptr;
    Text* coinbl = nullptr;
    /// Lights up behind the coins when they are claimed; may be none.
    Node* coinbg = nullptr;

    int coinCount = 20;
    /// The coins of this opening have been claimed, in either way.
    bool isGetCoin = false;

    // The meter, which only the views of every third win have.

    /// Its fill amount is the needle's place, and decides the multiplier.
    Image* ctTool = nullptr;
    /// The payout under the needle.
    Text* coinTxt = nullptr;
    /// The zones' labels, from the empty end.
    Text* ct1 = nullptr;
    Text* ct2 = nullptr;
    Text* ct3 = nullptr;
    Text* ct4 = nullptr;
    Text* ct5 = nullptr;
    /// The needle, its rest pose, and the far end of a straight meter.
    Node* zz = nullptr;
    Node* oriR = nullptr;
    Node* endR = nullptr;
    /// The needle's way along a curved meter.
    std::vector<Node*> ctActPs;
    /// Seconds of one swing.
    float time = 0.5f;
    /// The meter is straight and shows its payout live.
    bool isCtV3 = false;

    /// The claim without an ad.
    void Add20Coin();
    /// Stops the needle and returns the multiplier under it.
    int CtGetCount();
    /// Starts the swing anew.
    void StartCtAct();

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float dt) override;

    bool hasMeter() const { return ctTool != nullptr; }
    void showNextCelebration();
    void drawCoins();
    void listenForAd();
    void InvokeShowBtn() const { nextBtn->setActive(true); }
    void InvokePlay();

    void askForAd();
    void resumeAfterAd();
    void claimMultiplied();
    void pay(int coins);

    Routine CtAct();
    Routine CtAct_v3new();
    void stopSwing();

    /// The running move, turn and fill of a swing.
    Tween t1;
    Tween t2;
    Tween t3;
};

} // namespace vialmix
