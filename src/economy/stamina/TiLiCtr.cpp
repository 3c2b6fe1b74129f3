/*
 * Turns passed wall-clock time into stamina points. The start of the running period is stored as
 * six calendar parts, and each second the tick compares it with the clock: it either pays whole
 * periods and starts a new one, or just shows the time left. As the start outlives the game, the
 * first tick after a launch pays for the time away.
 */
#include "economy/stamina/TiLiCtr.h"

#include <array>

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "platform/Strings.h"

namespace vialmix {

namespace {

struct StoredPart {
    const char* key;
    int TIME::*part;
};

constexpr std::array<StoredPart, 6> kStoredParts{{
    {"Year", &TIME::year},
    {"Month", &TIME::month},
    {"Day", &TIME::day},
    {"Hour", &TIME::hour},
    {"Minute", &TIME::minute},
    {"Second", &TIME::second},
}};

/// No part of a date is larger, and nothing up to it overflows the calendar's arithmetic.
constexpr int kLargestPart = 9999;

double unixSecondsOf(const TIME& time) {
    return LocalTime{{time.year, time.month, time.day}, time.hour, time.minute, time.second}
        .unixSeconds();
}

} // namespace

void TiLiCtr::onEnable() {
    instance = this;
    nowTime = TIME::of(wallClock().localTime());
    for (const auto& [key, part] : kStoredParts) {
        // A part that was never stored falls back to now, so a first run has nothing to pay out.
        saveTime.*part = std::clamp(plainStore().getInt(key, nowTime.*part), 0, kLargestPart);
    }
    showCountdown(1);
}

Routine TiLiCtr::tickEverySecond() {
    while (true) {
        tick();
        co_await seconds(1);
    }
}

void TiLiCtr::tick() {
    nowTime = TIME::of(wallClock().localTime());
    const double elapsed = unixSecondsOf(nowTime) - unixSecondsOf(saveTime);
    // A clock set back restarts the wait. While stamina is full the start keeps moving along with
    // now, so no time is saved up.
    if (elapsed <= 0 || isFull()) {
        return restartPeriod();
    }
    // Whole periods only: at 600 seconds a point, 1500 seconds give 2. The cap comes before the
    // cast, so a huge gap cannot overflow the int.
    const int earned = static_cast<int>(std::min<double>(elapsed / timePerSp, tiliMax));
    if (earned == 0) {
        return showCountdown(static_cast<int>(elapsed));
    }
    GameState::SetTili(GameState::tili() + earned);
    restartPeriod();
}

void TiLiCtr::restartPeriod() {
    saveTime = nowTime;
    for (const auto& [key, part] : kStoredParts) {
        plainStore().setInt(key, saveTime.*part);
    }
    showCountdown(1);
}

void TiLiCtr::showCountdown(int elapsed) {
    const int left = timePerSp - elapsed;
    for (Text* label : {waitRecoverTimeText, waitRecoverTimeText2}) {
        label->setText(minutesAndSeconds(left));
    }
}

void TiLiCtr::onUpdate(float) {
    if (std::exchange(isAdAddTili, false)) {
        GetTiliByAd();
    }
    for (Text* label : {waitRecoverTimeText, waitRecoverTimeText2}) {
        label->node().setActive(!isFull());
    }
    for (Text* label : {tiliText, tiliText2}) {
        label->setText(fmt::format("{}/{}", GameState::tili(), tiliMax));
    }
}

void TiLiCtr::UseOneTili() {
    if (GameState::tili() <= 0) {
        return;
    }
    // Asked before the point is taken, since the wait for its return begins with this use.
    if (isFull()) {
        restartPeriod();
    }
    GameState::SetTili(GameState::tili() - 1);
}

void TiLiCtr::GetTiliByAd() {
    GameState::SetTili(GameState::tili() + kPointsPerAd);
}

} // namespace vialmix
