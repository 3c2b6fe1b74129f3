/*
 * Keeps the wins of the daily challenge by day and by month and turns them into trophies.
 * recordWin needs a day chosen with selectDate and `ThisMonth` set; it marks the day, counts it in
 * that month and lets awardTrophy compare the new total with the marks. Both pointers lead into
 * the maps, so entries are changed in place.
 */
#include "core/state/DailyChallengeData.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/Clock.h"

namespace vialmix {

namespace {

enum Trophy { kBronze = 1, kSilver, kGold };

} // namespace

float DCMonthData::Percent() const {
    return TotalDays > 0 ? std::min(static_cast<float>(Wins) / TotalDays, 1.0f) : 0;
}

DCDayData& DailyChallengeData::GetDCDayData(Date dateTime) {
    return daysData[dateTime.text()];
}

DCMonthData& DailyChallengeData::GetMonthData(Date dateTime) {
    DCMonthData& month = monthsData[fmt::format("{}{}", dateTime.year, dateTime.month)];
    // Set on each call, so that a month which the lookup has just made has its length before
    // Percent or awardTrophy needs it.
    month.TotalDays = dateTime.daysInMonth();
    return month;
}

DCDayData& DailyChallengeData::TodayData() {
    return GetDCDayData(wallClock().today());
}

void DailyChallengeData::selectDate(Date date) {
    // Adding 1 makes 1 January day 1; 1 February gives 31 + 1 = 32.
    DayOfYear = date.dayNumber() - Date{date.year, 1, 1}.dayNumber() + 1;
    Month = date.month;
    Day = date.day;
    SelectedDayData = &GetDCDayData(date);
}

// NOLINTNEXTLINE(readability-make-member-function-const): the selected day is one of this record's
void DailyChallengeData::UnlockTheDate() {
    if (SelectedDayData) {
        SelectedDayData->Unlocked = 1;
    }
}

std::string DailyChallengeData::SelectDateString() const {
    return fmt::format("{}/{}", Month, Day);
}

std::string_view DailyChallengeData::recordWin(bool canCrown) {
    if (!SelectedDayData || !ThisMonth || SelectedDayData->Passed == 1) {
        return {};
    }
    SelectedDayData->Passed = 1;
    ++ThisMonth->Wins;
    if (canCrown) {
        ++ThisMonth->Crowns;
        SelectedDayData->Crown = 1;
    }
    return awardTrophy(*ThisMonth);
}

void DailyChallengeData::clear() {
    Bronze = Silver = Golden = 0;
    for (auto& [key, month] : monthsData) {
        // Assigning in place keeps `ThisMonth` valid, and the length is carried over because
        // Percent and the gold mark depend on it.
        month = {.TotalDays = month.TotalDays};
    }
    for (auto& [key, day] : daysData) {
        day = {};
    }
}

// Expects the win to be counted already. The total must equal a mark exactly, so each trophy comes
// once as wins rise by one: a 30-day month gives bronze at 5, silver at 15 and gold at 30.
std::string_view DailyChallengeData::awardTrophy(DCMonthData& month) {
    if (month.Wins == DCMonthData::kSilverWins) {
        month.Trophies = kSilver;
        ++Silver;
        return "silver";
    }
    if (month.Wins == DCMonthData::kBronzeWins) {
        month.Trophies = kBronze;
        ++Bronze;
        return "bronze";
    }
    if (month.Wins == month.TotalDays) {
        month.Trophies = kGold;
        ++Golden;
        return "gold";
    }
    return {};
}

} // namespace vialmix
