#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/Date.h"

namespace vialmix {

/// One day of the daily challenge. Each member is 0 or 1.
struct DCDayData {
    int Passed = 0;
    /// The day may be played.
    int Unlocked = 0;
    /// Won without showing the answer.
    int Crown = 0;

    bool operator==(const DCDayData&) const = default;
};

/// One month of the daily challenge.
struct DCMonthData {
    static constexpr int kBronzeWins = 5;
    static constexpr int kSilverWins = 15;

    int Wins = 0;
    int Crowns = 0;
    /// The trophy earned last: 0 none, 1 bronze, 2 silver, 3 gold.
    int Trophies = 0;
    int TotalDays = 0;

    /// The share of the month's days that were won, from 0 to 1.
    float Percent() const;

    bool operator==(const DCMonthData&) const = default;
};

/// The part of the daily-challenge record that is saved. Entries are never removed, so pointers to
/// them stay valid for as long as the record lives.
struct DailyChallengeHistory {
    /// Trophies won over all months.
    int Bronze = 0;
    int Silver = 0;
    int Golden = 0;
    /// By year and month without a separator: "20263", "202610".
    std::map<std::string, DCMonthData> monthsData;
    /// By YYYY-MM-DD.
    std::map<std::string, DCDayData> daysData;

    bool operator==(const DailyChallengeHistory&) const = default;
};

/// The daily-challenge record, with the date that the calendar has selected.
struct DailyChallengeData : DailyChallengeHistory {
    DailyChallengeData() = default;
    // A copy's selection would point into the original.
    DailyChallengeData(DailyChallengeData&&) = default;
    DailyChallengeData& operator=(DailyChallengeData&&) = default;

    /// Both make the record when it is missing.
    DCDayData& GetDCDayData(Date dateTime);
    DCMonthData& GetMonthData(Date dateTime);
    /// The record of the current date.
    DCDayData& TodayData();

    /// Sets `DayOfYear`, `Month`, `Day` and `SelectedDayData`.
    void selectDate(Date date);
    void UnlockTheDate();
    /// "3/5" for 5 March.
    std::string SelectDateString() const;

    /// Counts a win of the selected day in `ThisMonth`, unless the day was won before. Returns the
    /// trophy that it earned, "bronze", "silver" or "gold", for the caller to report; else nothing.
    std::string_view recordWin(bool canCrown);

    /// Forgets every win, crown, trophy and unlock.
    void clear();

    /// From 1 to 366; also the number of the day's level.
    int DayOfYear = 0;
    int Month = 0;
    int Day = 0;
    DCDayData* SelectedDayData = nullptr;
    /// The month that the calendar shows.
    DCMonthData* ThisMonth = nullptr;

private:
    std::string_view awardTrophy(DCMonthData& month);
};

} // namespace vialmix
