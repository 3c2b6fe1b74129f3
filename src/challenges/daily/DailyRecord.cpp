/*
 * Gives the daily views one way to the stored record and its months, and passes wins on to it.
 */
#include "challenges/daily/DailyRecord.h"

#include "core/services/analytics/FlurryManager.h"
#include "core/state/DataManager.h"
#include "platform/Clock.h"

namespace vialmix {

DailyChallengeData& dailyRecord() {
    return dataManager().DailyChallengeData;
}

const DCMonthData& dailyMonth() {
    DailyChallengeData& record = dailyRecord();
    return record.ThisMonth ? *record.ThisMonth : record.GetMonthData(wallClock().today());
}

void recordDailyWin(bool canCrown) {
    // An empty name means that this win earned no trophy, and then nothing is reported.
    if (const std::string_view trophy = dailyRecord().recordWin(canCrown); !trophy.empty()) {
        FlurryManager::Instance()->OnGetDailyTrophy(std::string(trophy));
    }
}

} // namespace vialmix
