/*
 * Plays the screen after a won day: coins, then a trophy that fills by one win, then either the
 * next button or a reward. The month's wins, which already include this day, select the stage, and
 * the stage gives the picture, the target and the reward. Rewards are paid while the animation is
 * being put together, so the tweens only show what has already been given. Both ways out lead back
 * to the calendar.
 */
#include "challenges/daily/outcome/DailyChallengeEndScreenUIForm.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "challenges/daily/DailyRecord.h"
#include "core/services/ads/ADManager_W.h"
#include "core/state/DataManager.h"
#include "economy/rewards/RewardPanels.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/forms/FireworkHandler.h"
#include "ui/forms/UIManager.h"
#include "ui/theme/Buttons.h"

namespace vialmix {

namespace {

constexpr int kCoinsInPlaceOfSkin = 500;
constexpr int kCoinsInPlaceOfBackground = 1000;

/// The stretch of a month's wins that fills one trophy.
struct Stage {
    int winsBefore;
    int winsWhenFull;
    const char* picture;
    const char* name;
    DCEndScreenRewardEnum reward;

    // Runs from 0 at `winsBefore` to 1 at `winsWhenFull`, and stays 0 below the stage. In a stage
    // from 7 to 15, 9 wins would give 2 / 8 = 0.25.
    float shareAt(int wins) const {
        return static_cast<float>(std::max(wins, winsBefore) - winsBefore) /
               static_cast<float>(winsWhenFull - winsBefore);
    }
};

Stage stageOf(int wins) {
    constexpr int kBronze = DCMonthData::kBronzeWins;
    constexpr int kSilver = DCMonthData::kSilverWins;
    // The win that fills a trophy still belongs to that trophy's stage. With a strict comparison
    // the screen would show the next trophy empty, and the reward would not fall due.
    if (wins <= kBronze) {
        return {0, kBronze, S_Bronze, "dc_bronze", DCEndScreenRewardEnum::AddPipesX2};
    }
    if (wins <= kSilver) {
        return {kBronze, kSilver, S_Silver, "dc_silver", DCEndScreenRewardEnum::NewSkin};
    }
    return {kSilver, dailyMonth().TotalDays, S_Golden, "dc_gold",
            DCEndScreenRewardEnum::NewBackground};
}

} // namespace

void DailyChallengeEndScreenUIForm::onWake() {
    VictoryForm::onWake();
    Btn_Next->clicked.connect(this, &DailyChallengeEndScreenUIForm::OnNextClick);
    Btn_Collect->clicked.connect(this, &DailyChallengeEndScreenUIForm::OnCollectClick);
}

void DailyChallengeEndScreenUIForm::OnAnimationIn() {
    VictoryForm::OnAnimationIn();
    const int wins = std::max(dailyMonth().Wins, 0);
    bindText(theme::captionOf(*Btn_Next), formText("next"));
    // Has to precede HandleTrophyPercentage, which may set the reward that this clears.
    Init();
    ChangeTrophy(wins);

    const Sequence timeline = payWinCoins({0, 0});
    timeline.insert(kProgressTime, popIn(TrophyCg->node()));
    timeline.insert(kProgressTime, popIn(*Halo));
    // The call runs now, at build time, and any reward is paid in it; only the returned sequence
    // waits for its place in the timeline.
    timeline.insert(kProgressTime, HandleTrophyPercentage(wins));
}

void DailyChallengeEndScreenUIForm::Init() {
    reward = DCEndScreenRewardEnum::NoRewards;
    for (Node* part :
         {Halo, &RewardsCg->node(), &TrophyCg->node(), &Btn_Next->node(), &Btn_Collect->node()}) {
        // Every part starts invisible and is popped in later. Of the two buttons, OnNextShow
        // brings in one and OnRewardShow the other.
        part->setScale(0);
    }
}

void DailyChallengeEndScreenUIForm::ChangeTrophy(int wins) const {
    const Stage stage = stageOf(wins);
    const Sprite picture(stage.picture);
    Trophy->setSprite(picture);
    emptyTrophy->setSprite(picture);
    bindText(*ProgressCaption, formText(stage.name));
}

void DailyChallengeEndScreenUIForm::showWinCount(int won, int needed) const {
    bindText(*WinCount, formText("wins", fmt::format("{}/{}", won, needed)));
}

Sequence DailyChallengeEndScreenUIForm::HandleTrophyPercentage(int wins) {
    const Stage stage = stageOf(wins);
    if (wins <= stage.winsWhenFull) {
        // The state before today's win. On the first win of a stage, `wins - 1` equals
        // `winsBefore`, so the new trophy starts empty.
        prevPercent = stage.shareAt(wins - 1);
        currentPercent = stage.shareAt(wins);
    }
    Trophy->setFillAmount(prevPercent);
    // The count steps on with the bar, halfway through its fill.
    const int needed = stage.winsWhenFull - stage.winsBefore;
    const auto countWins = [this, needed](float share) {
        // Counts within the stage, not the month. Rounding is needed because a share such as 2/7
        // times 7 may come out just under 2, which a plain cast would cut to 1.
        showWinCount(static_cast<int>(std::lround(share * static_cast<float>(needed))), needed);
    };
    const Sequence fill =
        sequence()
            .then(countPercentage())
            .with(fillTo(Trophy, currentPercent, kFillDuration))
            .with(tweenValue(this, prevPercent, currentPercent, kFillDuration, countWins));
    // Shows the old count at once, before the tween first calls this.
    countWins(prevPercent);
    if (wins != stage.winsWhenFull) {
        return fill.call(this, &DailyChallengeEndScreenUIForm::OnNextShow);
    }
    reward = stage.reward;
    // Pays and fills the reward panel before OnRewardShow pops it in at the end of the fill.
    HandleRewards();
    return fill.call(this, &DailyChallengeEndScreenUIForm::OnRewardShow);
}

void DailyChallengeEndScreenUIForm::HandleRewards() {
    if (reward == DCEndScreenRewardEnum::NewSkin) {
        paySkin();
    } else if (reward == DCEndScreenRewardEnum::NewBackground) {
        payBackground();
    } else {
        // The bronze reward. NoRewards does not get here, as the caller has just set a stage's
        // reward.
        RewardsCg->payTwoPipes();
    }
}

void DailyChallengeEndScreenUIForm::paySkin() {
    if (PipeSkinData* skin = dataManager().ShopData.GetRandomLockedPipeSkin()) {
        RewardsCg->unlock(*skin);
    } else {
        // With no locked skin left, coins are paid, and `reward` is changed to match what was
        // given.
        reward = DCEndScreenRewardEnum::CoinsX500;
        RewardsCg->payCoins(kCoinsInPlaceOfSkin);
    }
}

void DailyChallengeEndScreenUIForm::payBackground() {
    if (BackgroundData* background = dataManager().ShopData.GetRandomLockedBackground()) {
        RewardsCg->unlock(*background);
    } else {
        reward = DCEndScreenRewardEnum::CoinsX1000;
        RewardsCg->payCoins(kCoinsInPlaceOfBackground);
    }
}

void DailyChallengeEndScreenUIForm::OnRewardShow() {
    constexpr float kSwapDuration = 0.3f;
    constexpr float kTrophyDelay = 0.3f;
    constexpr float kRewardDelay = 0.8f;
    // These tweens run side by side, ordered by their delays: trophy and progress leave from 0.3
    // to 0.6, and the reward and its button enter from 0.8 to 1.1.
    scaleTo(TrophyCg->node(), 0, kSwapDuration).ease(Ease::InBack).delay(kTrophyDelay);
    hideProgress(kSwapDuration).delay(kTrophyDelay);
    popIn(RewardsCg->node(), kSwapDuration).delay(kRewardDelay);
    popIn(Btn_Collect->node(), kSwapDuration).delay(kRewardDelay);
}

void DailyChallengeEndScreenUIForm::OnNextShow() const {
    popIn(Btn_Next->node());
}

// The collect button comes here as well; its reward was paid earlier, so leaving pays nothing.
void DailyChallengeEndScreenUIForm::OnNextClick() {
    ADManager_W::Instance()->ShowInterstitialAd(InterAdWhere::daily_end);
    UIManager::Instance()->ShowUIForm(UIFormEnum::DailyChallengeCalendarUIForm);
    UIManager::Instance()->FireworkHandler->StopFireWorks();
}

} // namespace vialmix
