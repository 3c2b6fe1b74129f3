#pragma once

#include "economy/rewards/VictoryForm.h"

namespace vialmix {

class Button;
class Image;
class RewardPanels;

enum class DCEndScreenRewardEnum {
    NoRewards,
    NewSkin,
    NewBackground,
    AddPipesX2,
    CoinsX500,
    CoinsX1000,
};

/// Follows a won day, which the month already counts. It pays coins, fills the trophy that the
/// player works towards, and pays that trophy's reward when it is full.
class DailyChallengeEndScreenUIForm : public VictoryForm {
public:
    static constexpr UIFormEnum kId = UIFormEnum::DailyChallengeEndScreenUIForm;

    CanvasGroup* TrophyCg = nullptr;
    RewardPanels* RewardsCg = nullptr;
    Button* Btn_Next = nullptr;
    Button* Btn_Collect = nullptr;
    /// Fills from its foot, over its grey twin.
    Image* Trophy = nullptr;
    Image* emptyTrophy = nullptr;
    /// Under the bar, which the trophy's name heads: the month's wins towards that trophy.
    Text* WinCount = nullptr;
    DCEndScreenRewardEnum reward = DCEndScreenRewardEnum::NoRewards;

    void OnNextClick();
    void OnCollectClick() { OnNextClick(); }

private:
    void onWake() override;
    void OnAnimationIn() override;

    void Init();
    void ChangeTrophy(int wins) const;
    void showWinCount(int won, int needed) const;
    /// Pays a reward that is due at once; the sequence shows the fill, and then what follows it.
    Sequence HandleTrophyPercentage(int wins);
    void HandleRewards();
    void paySkin();
    void payBackground();
    void OnRewardShow();
    void OnNextShow() const;
};

} // namespace vialmix
