#include "economy/wheel/UnpaidPrize.h"

#include <algorithm>

#include "economy/wheel/Prize.h"
#include "platform/Preferences.h"

namespace vialmix {
namespace {

constexpr std::string_view kIdKey = "unpaid_prize_id";
constexpr std::string_view kTimesKey = "unpaid_prize_times";
constexpr int kMostTimes = std::max(kAdMultiplier, kContainersInGift);

} // namespace

UnpaidPrize UnpaidPrize::stored() {
    return {prizeOf(secretStore().getInt(kIdKey)).id,
            std::clamp(secretStore().getInt(kTimesKey), 1, kMostTimes)};
}

void UnpaidPrize::store() const {
    secretStore().setInt(kIdKey, id);
    secretStore().setInt(kTimesKey, times);
}

} // namespace vialmix
