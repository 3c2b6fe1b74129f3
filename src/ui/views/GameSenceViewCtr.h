#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace vialmix {

/// Why a button did nothing; the argument of `GameSenceViewCtr::LockBtn`.
enum LockReason { kNoAd = 0, kNoCoins = 1, kNoHint = 2, kBattleLocked = 3 };

/// Holds the toggled views of a game scene and opens them for everyone. Each feature's builder sets
/// the fields of its own views; one that a scene lacks stays none, and opening it does nothing.
class GameSenceViewCtr : public Behaviour {
public:
    static inline Handle<GameSenceViewCtr> instance;

    /// When set, the battle and rank buttons are left as the scene has them.
    bool isLS = false;

    std::vector<Node*> testBtns;
    Node* testBtn1 = nullptr;
    Node* testBtn2 = nullptr;
    Node* testBtn3 = nullptr;
    Node* openTest = nullptr;
    Node* closeTest = nullptr;

    Node* passBtn = nullptr;
    Node* battleBtnObj = nullptr;
    Node* rankBtnObj = nullptr;
    Node* tipPassToast = nullptr;
    Node* lockFlag = nullptr;
    Node* coinFlyObj = nullptr;
    Node* spinCoinFlyObj = nullptr;

    /// The pair in use, chosen from the next four when this is enabled.
    Node* winView = nullptr;
    Node* winView_ct = nullptr;
    Node* winView_old = nullptr;
    Node* winView_ct_old = nullptr;
    Node* winView_new = nullptr;
    Node* winView_ct_new = nullptr;
    Node* winView_Bonus = nullptr;

    Node* settingView = nullptr;
    Node* settingView_ct = nullptr;
    Node* passView = nullptr;
    Node* shopView = nullptr;
    Node* shopView_gzct = nullptr;
    Node* rateView = nullptr;
    Node* languageTestView = nullptr;
    Node* netView = nullptr;
    Node* spinView = nullptr;
    Node* spinGiftView = nullptr;
    Node* vialmixView = nullptr;
    Node* battleUnlockView = nullptr;
    Node* tipActPassView = nullptr;
    Node* boostBuyView_ct_withTip = nullptr;

    void OpenRateView() const;
    void OpenBoostBuyView() const;
    void OpenSettingView();
    void OpenShopView();
    void OpenNetView() const;
    void OpenSpinView() const;
    void OpenWaterView() const;
    void OpenLanguageTestView() const;
    /// Skips the level for a stored skip, or offers one for an ad.
    void OpenPassView() const;
    void OpenTestBtns();
    void CloseTestBtns();
    /// Replays the flag that tells why a button did nothing; `reason` is a `LockReason`.
    void LockBtn(int reason) const;

    /// Every third win has the multiplier meter.
    Node* winViewOf(int wins) const;
    Node* currentWinView() const;
    void openWinView() const;
    /// Has the win view that a game's `wins`-th win will open made ready while the win plays out.
    static void prepareWinView(int wins);
    bool isWinViewOpen() const;

    /// The win view's ad button and its reward. The win view does the work, through the signals.
    void WatchAd() const { multiplierAdWanted.emit(); }
    void AdToGetCoin();
    Signal<> multiplierAdWanted;
    Signal<> multiplierAdPaid;
    /// Closes the win view.
    void InvokePlay();
    void InvokePlay2() const;
    /// Raised by `InvokePlay2`: the ball game runs its level-start hook again.
    Signal<> levelStartHookWanted;

    void LoadWaterGame();
    void LoadMainGame();
    void CtWaterBtnEventClose();
    void CtWaterBtnEventPlay();
    void HideFullAct() {}

    /// Stop, start and restart the turns of the balls' idle act.
    void BeforeChangeSkin();
    void CallBallSkinAct();
    void ReCallBallSkinAct();
    /// Raised every three seconds by that routine; the ball game picks the colour.
    Signal<> ballSkinTurn;

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void showTestButtons(bool show);
    void showUnlockedButtons() const;
    void chooseWinViews();
    bool playsBallSkinAct() const;
    Routine CallBallSkinAct_IE() const;
};

} // namespace vialmix
