/*
 * Writes a won prize to the encrypted store as four numbers and reads it back, with the times
 * brought into range on the way.
 */
#include "economy/wheel/UnpaidPrize.h"

#include <algorithm>

#include "economy/wheel/Prize.h"
#include "platform/Preferences.h"

namespace vialmix {
namespace {

constexpr std::string_view kIdKey = "unpaid_prize_id";
constexpr std::string_view kTimesKey = "unpaid_prize_times";
constexpr std::string_view kGiftKey = "unpaid_prize_gift";
constexpr std::string_view kSkinKey = "unpaid_prize_skin";
constexpr int kMostTimes = std::max(kAdMultiplier, kContainersInGift);

} // namespace

// Stored times of 0 or -3 read as 1. Gift and skin come back unchecked, so whoever uses them has
// to test them.
UnpaidPrize UnpaidPrize::stored() {
    return {prizeOf(secretStore().getInt(kIdKey)).id,
            std::clamp(secretStore().getInt(kTimesKey), 1, kMostTimes),
            secretStore().getInt(kGiftKey, -1), secretStore().getInt(kSkinKey, -1)};
}

void UnpaidPrize::store() const {
    secretStore().setInt(kIdKey, id);
    secretStore().setInt(kTimesKey, times);
    secretStore().setInt(kGiftKey, gift);
    secretStore().setInt(kSkinKey, skin);
}

} // namespace vialmix
