/*
 * Runs a race between the player and a simulated opponent, which replays the level's stored
 * solution at a pace that adapts to past results. Loading a level reads the solution, and Djs()
 * turns it into moments in `times`. onUpdate() counts the moments that have passed for the
 * opponent's bar, while GetScore() fills the player's. finish() takes the first result and shows
 * its toast; Win() or Lose() then books it through closeMatch(). `stage_` guards these steps, and
 * `end` stops the opponent's clock.
 */
#include "challenges/battle/BattleCtr.h"

#include <algorithm>

#include <fmt/core.h>

#include "challenges/battle/BattleViewCtr.h"
#include "challenges/battle/ProfileLabels.h"
#include "challenges/battle/profile/TxItemCtr.h"
#include "challenges/battle/rank/TierRewards.h"
#include "core/audio/ControlSound.h"
#include "core/services/ads/ADManager.h"
#include "core/state/GameState.h"
#include "core/state/GameWhData.h"
#include "core/state/LevelFiles.h"
#include "engine/widgets/Image.h"
#include "platform/Log.h"
#include "rules/BattleSchedule.h"
#include "ui/forms/UIManager.h"
#include "ui/game/Game.h"
#include "ui/game/GameEvents.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr TimerName kDjsCall{"Djs"};
constexpr TimerName kInvokeBeginCall{"InvokeBegin"};
constexpr TimerName kLoseCall{"Lose"};
constexpr TimerName kWinCall{"Win"};

constexpr int kFreeAvatars = 5;
/// The pipe game plans the race when the versus view ends, the ball game as it begins.
constexpr float kPipePlanningDelay = 6;
/// Seconds from a toast to what it announces.
constexpr float kToastTime = 1.8f;

constexpr float kUsualStepTime = 2.5f;
constexpr float kFastestStepTime = 1;
constexpr float kSlowestStepTime = 6;
// A win takes half a second off the opponent's step and a loss adds a whole one, so within the
// limits one loss outweighs two wins.
constexpr float kOffsetAfterWin = -0.5f;
constexpr float kOffsetAfterLoss = 1;

/// What was opened during the match would otherwise wait under the result, and cover the next race.
void closeDialogs() {
    AllViewTool::closeAtMatchEnd();
    if (UIManager* forms = UIManager::Instance()) {
        forms->BackToGame();
    }
}

} // namespace

void BattleCtr::onWake() {
    GameEvents& events = gameEvents();
    events.battleLevelRead.connect(this, &BattleCtr::LoadData);
    events.battleScored.connect(this, &BattleCtr::GetScore);
    events.battleSolved.connect(this, &BattleCtr::Win_GameManager);
    events.battleSkipped.connect(this, &BattleCtr::Win);
}

void BattleCtr::onEnable() {
    instance = this;
    for (int avatar = 0; avatar < kFreeAvatars; ++avatar) {
        TxItemCtr::unlock(avatar);
    }
    if (GameWhData::instance->isTest) {
        GameState::SetTili(GameState::tili() + GameState::kMaxTili);
    }
}

float BattleCtr::fudong() {
    return plainStore().getFloat(fudongKey);
}

void BattleCtr::SetFudong(float offset) {
    // The limits work out at -1.5 and 3.5, which keep the step between 1 and 6 seconds.
    plainStore().setFloat(fudongKey, std::clamp(offset, kFastestStepTime - kUsualStepTime,
                                                kSlowestStepTime - kUsualStepTime));
}

void BattleCtr::LoadData(bool isRestart) {
    if (isRestart) {
        // A restart clears the player's progress only. `times` and `time` stay, so the opponent
        // keeps its lead.
        count = 0;
        cmpltImg->setFillAmount(0);
        return;
    }
    // While `times` is empty, onUpdate() does nothing and GetScore() does not divide by its size.
    times.clear();
    readSolution();
    if (Game::currentIs(GameKind::Pipes)) {
        invoke(kDjsCall, kPipePlanningDelay, &BattleCtr::Djs);
    } else {
        Djs();
    }
}

void BattleCtr::readSolution() {
    data_battle_0.clear();
    data_battle_1.clear();
    const auto level = readLevelFile({kBattleLevels, GameState::battleLevel()}).level;
    // The path is a flat list of pairs counted from 1: 3, 5, 1, 2 puts 2, 0 in the first list and
    // 4, 1 in the second. An odd last number is dropped, and a level that cannot be read leaves
    // both lists empty.
    for (std::size_t i = 0; level && i + 1 < level->hintPath.size(); i += 2) {
        data_battle_0.push_back(level->hintPath[i] - 1);
        data_battle_1.push_back(level->hintPath[i + 1] - 1);
    }
}

void BattleCtr::Djs() {
    SetOneStepTime();
    times = battleSchedule(data_battle_0, data_battle_1);
    for (float& moment : times) {
        // The schedule is scaled by the step time: at 2.5 seconds a step, a moment of 4 becomes 10
        // seconds.
        moment *= oneStepTime;
    }
    time = 0;
    BattleViewCtr::instance->readyToast->setActive(true);
    invoke(kInvokeBeginCall, kToastTime, &BattleCtr::InvokeBegin);
}

void BattleCtr::InvokeBegin() {
    // The opponent must not run behind the versus view, nor after a resignation.
    end = stage_ != Stage::Racing;
}

void BattleCtr::SetOneStepTime() {
    oneStepTime = std::clamp(fudong() + kUsualStepTime, kFastestStepTime, kSlowestStepTime);
}

void BattleCtr::Play() {
    // This comes before the race is decided. Win() calls it again with true, whereas Lose() makes
    // no further call.
    selfData->ChangeRankStar(false);
    stage_ = Stage::Racing;
    end = false;
    PreSetObjs();
}

void BattleCtr::PreSetObjs() {
    battleObj->setActive(true);
    cmpltImg->setFillAmount(0);
    cmpltImg_ai->setFillAmount(0);
    ProfileLabels{tx, cmpltTxt}.showIdentity(*selfData);
    ProfileLabels{tx_ai, cmpltTxt_ai}.showIdentity(*aiData);
    count = 0;
    time = 0;
    stopAllRoutines();
}

void BattleCtr::onUpdate(float dt) {
    if (end || times.empty()) {
        return;
    }
    time += dt;
    // upper_bound needs the moments in rising order. With 2, 5, 5, 9 and a time of 5, three have
    // passed and the bar stands at 0.75.
    const auto completed = std::ranges::upper_bound(times, time) - times.begin();
    cmpltImg_ai->setFillAmount(shareOf(completed));
    if (completed == std::ssize(times)) {
        finish(Stage::Lost);
    }
}

void BattleCtr::GetScore(int score) {
    count += score;
    logError(fmt::format("score:{}     count:{}", score, count));
    if (!times.empty()) {
        cmpltImg->setFillAmount(std::max(cmpltImg->fillAmount(), shareOf(count)));
    }
}

float BattleCtr::shareOf(std::ptrdiff_t completed) const {
    return static_cast<float>(completed) / static_cast<float>(times.size());
}

void BattleCtr::Win_GameManager() {
    finish(Stage::Won);
}

void BattleCtr::RenShu() {
    finish(Stage::Lost);
}

void BattleCtr::finish(Stage result) {
    const BattleViewCtr& views = *BattleViewCtr::instance;
    views.renShuView->setActive(false);
    // The first result stands: if the player solves the level during the losing toast, the stage
    // is already Lost and the call ends here.
    if (stage_ != Stage::Racing) {
        return;
    }
    stage_ = result;
    end = true;
    mask->setActive(true);
    if (result == Stage::Won) {
        views.winToast->setActive(true);
        ControlSound::instance->soundBattleWin->Play();
        invoke(kWinCall, kToastTime, &BattleCtr::Win);
    } else {
        views.loseToast->setActive(true);
        ControlSound::instance->soundBattleLose->Play();
        invoke(kLoseCall, kToastTime, &BattleCtr::Lose);
    }
}

/// False when there is no match to book, or it has ended the other way.
bool BattleCtr::closeMatch(Stage result) {
    // A skip reaches Win() straight from Racing, while the toast's timer finds the stage already
    // set to its result. Idle is refused, so a match is not booked twice.
    if (stage_ != Stage::Racing && stage_ != result) {
        return false;
    }
    stage_ = Stage::Idle;
    mask->setActive(false);
    end = true;
    isWin = result == Stage::Won;
    Game::current()->endBattle();
    closeDialogs();
    // The battle level moves on after a loss as well as a win.
    GameState::SetBattleLevel(GameState::battleLevel() + 1);
    ++aiData->totalCount;
    return true;
}

void BattleCtr::Win() {
    if (!closeMatch(Stage::Won)) {
        return;
    }
    plainStore().setInt(PlayerData_Battle::winKey, ++selfData->winCount);
    SetFudong(fudong() + kOffsetAfterWin);
    selfData->ChangeRankStar(true);
    // The tier is read after ChangeRankStar(), and the first rewarded tier unlocks reward 0.
    if (selfData->rank_1 >= kFirstRewardedTier) {
        unlockReward(selfData->rank_1 - kFirstRewardedTier);
    }
    AllViewTool::open(BattleViewCtr::instance->endView);
}

void BattleCtr::Lose() {
    if (!closeMatch(Stage::Lost)) {
        return;
    }
    SetFudong(fudong() + kOffsetAfterLoss);
    ++aiData->winCount;
    AllViewTool::open(BattleViewCtr::instance->endView);
}

void BattleCtr::WatchAdToGetTili() {
    requestRewardedAd(AdType::AdGetBattleTili);
}

} // namespace vialmix
