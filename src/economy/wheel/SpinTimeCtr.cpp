#include "economy/wheel/SpinTimeCtr.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/GrantHistory.h"
#include "core/state/NewDay.h"
#include "engine/widgets/Text.h"
#include "platform/Preferences.h"
#include "platform/Strings.h"
#include "ui/game/Game.h"
#include "ui/game/GameEvents.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr int kUnlockLevel = 5;
constexpr int kFreeSpinInterval = 2 * kSecondsPerHour;
constexpr LocalTime kNeverSpun{{2022, 6, 6}};
/// Leaves room to count on from an absurd stored value.
constexpr int kHighestGiftCount = 1'000'000'000;

std::optional<LocalTime> parseSpinTime(std::string_view text) {
    std::vector<int> parts;
    for (const std::string& piece : splitText(text, ',')) {
        parts.push_back(parseInt(piece).value_or(-1));
    }
    if (parts.size() != 6 || std::ranges::min(parts) < 0) {
        return std::nullopt;
    }
    return LocalTime::parse(fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", parts[0], parts[1],
                                        parts[2], parts[3], parts[4], parts[5]));
}

bool hasReachedUnlockLevel() {
    return GameState::storedLevel() >= kUnlockLevel;
}

/// The bottle game's own level track has no first levels to keep it from.
bool isUnlocked() {
    return hasReachedUnlockLevel() ||
           (Game::currentIs(GameKind::Bottles) && ContrastTestCtr::V33IsWaterBtn());
}

/// In the pipe game the button comes and goes with the tools, whatever the level.
bool offersButton() {
    if (!Game::currentIs(GameKind::Pipes)) {
        return isUnlocked();
    }
    const Node* answer = Game::current()->toolButton(BoostType::tip);
    return !answer || answer->active();
}

void storeSpinTime(const LocalTime& time) {
    secretStore().setText(SpinTimeCtr::getSpinTime,
                          fmt::format("{},{},{},{},{},{}", time.date.year, time.date.month,
                                      time.date.day, time.hour, time.minute, time.second));
}

GrantHistory freeSpins() {
    return {SpinTimeCtr::getSpinTime, kFreeSpinInterval};
}

/// The last free spin and the next, as they count now. A time that lay ahead of the clock is stored
/// again as it now counts.
GrantHistory::Outlook freeSpinOutlook() {
    const std::int64_t stored = parseSpinTime(secretStore().getText(SpinTimeCtr::getSpinTime))
                                    .value_or(kNeverSpun)
                                    .localSeconds();
    const GrantHistory::Outlook outlook = freeSpins().outlook(stored, wallClock().localSeconds());
    if (outlook.last != stored) {
        storeSpinTime(LocalTime::fromLocalSeconds(outlook.last));
    }
    return outlook;
}

} // namespace

LocalTime SpinTimeCtr::LastSpinTime() {
    return LocalTime::fromLocalSeconds(freeSpinOutlook().last);
}

void SpinTimeCtr::SetLastSpinTime(const LocalTime& time) {
    freeSpins().add(freeSpinOutlook().last, time.localSeconds());
    storeSpinTime(time);
}

std::int64_t SpinTimeCtr::secondsToFreeSpin() {
    return freeSpinOutlook().due - wallClock().localSeconds();
}

int SpinTimeCtr::GetSpinCount() {
    return std::clamp(secretStore().getInt(getSpinCount), 0, kSureGiftSpin - 1);
}

void SpinTimeCtr::SetSpinCount(int count) {
    secretStore().setInt(getSpinCount, count == kSureGiftSpin ? 0 : count);
}

int SpinTimeCtr::GetGiftCount() {
    return std::clamp(secretStore().getInt(getGiftCount), 0, kHighestGiftCount);
}

void SpinTimeCtr::SetGiftCount(int count) {
    secretStore().setInt(getGiftCount, count);
}

double SpinTimeCtr::GetCurrentTimeInDays() {
    return localDays();
}

bool SpinTimeCtr::CheckNewDay() const {
    return takeNewDay(getSpinDayTime, dayInterval);
}

void SpinTimeCtr::onWake() {
    gameEvents().wheelMayUnlock.connect(this, &SpinTimeCtr::offerDailySpin);
}

void SpinTimeCtr::onEnable() {
    instance = this;
    spinBtn->setActive(false);
    if (isUnlocked()) {
        SetTimeText();
    }
}

void SpinTimeCtr::offerDailySpin() const {
    // The day is taken only while a free spin is due, but one ahead of the clock counts from now.
    settleDay(getSpinDayTime, dayInterval);
    if (!isUnlocked()) {
        spinBtn->setActive(false);
    } else if (hasReachedUnlockLevel() && isFreeSpinDue() && CheckNewDay()) {
        GameSenceViewCtr::instance->OpenSpinView();
    }
}

void SpinTimeCtr::SetTimeText() const {
    if (!spinBtn->setActive(offersButton()).active()) {
        return;
    }
    const std::int64_t left = secondsToFreeSpin();
    countdown->setActive(left > 0);
    freeMark->setActive(left <= 0);
    if (left > 0) {
        // In whole hours, however many, so that a wait of more than a day does not read as less.
        txt->setText(fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour,
                                 left % kSecondsPerHour / kSecondsPerMinute,
                                 left % kSecondsPerMinute));
    }
}

} // namespace vialmix
