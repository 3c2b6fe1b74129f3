/*
 * Decides whether a new day is due under a key of the encrypted store. Both entry points go
 * through `settle`, which corrects the stored day first; `takeNewDay` then also moves the key to
 * today and extends the history.
 */
#include "core/state/NewDay.h"

#include "core/state/GrantHistory.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace vialmix {

// The cast comes before the division to keep the fraction: noon on 2 January 1970 gives 1.5.
double localDays() {
    return static_cast<double>(wallClock().localSeconds()) / kSecondsPerDay;
}

namespace {

/// Stores the day under `key` again when it lay ahead of the clock.
GrantHistory::Outlook settle(const GrantHistory& history, std::string_view key, int today) {
    const int stored = secretStore().getInt(key, -1);
    const GrantHistory::Outlook outlook = history.outlook(stored, today);
    if (outlook.last != stored) {
        secretStore().setInt(key, static_cast<int>(outlook.last));
    }
    return outlook;
}

} // namespace

void settleDay(std::string_view key, int dayInterval) {
    settle(GrantHistory(key, dayInterval), key, wallClock().dayNumber());
}

bool takeNewDay(std::string_view key, int dayInterval) {
    const int today = wallClock().dayNumber();
    const GrantHistory history(key, dayInterval);
    const GrantHistory::Outlook outlook = settle(history, key, today);
    if (today < outlook.due) {
        return false;
    }
    secretStore().setInt(key, today);
    // `outlook.last` was read before the key was overwritten, so it still names the previous day.
    history.add(outlook.last, today);
    return true;
}

} // namespace vialmix
