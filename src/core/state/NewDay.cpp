#include "core/state/NewDay.h"

#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace vialmix {

double localDays() {
    return static_cast<double>(wallClock().localSeconds()) / kSecondsPerDay;
}

bool takeNewDay(std::string_view key, int dayInterval) {
    const int today = wallClock().dayNumber();
    if (secretStore().getInt(key, -1) > today - dayInterval) {
        return false;
    }
    secretStore().setInt(key, today);
    return true;
}

} // namespace vialmix
