/*
 * Turns game events into single key and value records in the "analytics" stream of the event log.
 * Many are sent only to the players of one test group, which the functions read from
 * ContrastTestCtr at each call, so its instance must exist by then. Some are held back by a once
 * flag, so that repeated calls do not repeat the record.
 */
#include "core/services/analytics/FlurryEvents.h"

#include <algorithm>
#include <array>

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/OnceFlag.h"
#include "platform/Device.h"
#include "platform/EventLog.h"

namespace vialmix {
namespace {

using NoInternetGroup = ContrastTestType_NoInternet;

constexpr int kLevelsPerGroup = 95;

// A range of ranks named by its last member; it begins just after the bracket before it.
struct RankBracket {
    int worstRank;
    const char* name;
};

// Must stay in ascending order of worstRank, because CtRankEvent searches it by bisection.
constexpr std::array<RankBracket, 6> kRankBrackets{
    {{1, "1"}, {10, "10"}, {100, "100"}, {1000, "1k"}, {5000, "5k"}, {10000, "1w"}}};

void send(std::string_view event, const std::string& key, const std::string& value) {
    eventLog().append("analytics", event, {{key, value}});
}

// The key names the block of 95 levels and the value the exact level. Level 94 gives "group0" and
// level 95 "group1"; level 200 gives "group2" with the value "200".
void sendWithLevel(std::string_view event) {
    const int level = GameState::chosenLevel();
    send(event, "group" + std::to_string(level / kLevelsPerGroup), std::to_string(level));
}

NoInternetGroup noInternetGroup() {
    return ContrastTestCtr::instance->_contrastTestType_noInternet;
}

const char* onOrOff(bool on) {
    return on ? "on" : "off";
}

// Counts other than 1 to 3 share one key, so the fourth launch and the fortieth are not told
// apart.
const char* launchKey() {
    switch (GameState::appLaunchCount.GetValue()) {
    case 1:
        return "FirstOpen";
    case 2:
        return "SecondOpen";
    case 3:
        return "ThirdOpen";
    default:
        return "OtherOpen";
    }
}

// Reports one name to both tests; each applies its own group check.
void reportToTests(const std::string& name) {
    ContrastTestCtr::EventCT(name);
    FlurryEvents::TestNoInternetEvent(name);
}

void sendClaim(const std::string& step) {
    if (ContrastTestCtr::instance->_contrastTestType_skinRoll ==
        ContrastTestType_skinRoll::contrast_all) {
        send("V3.2_Test", "Claim", step);
    }
}

} // namespace

void FlurryEvents::ScreenEvent() {
    // The flag is taken before the size is read, so later calls send nothing, even if the screen
    // size has changed.
    if (takeOnceFlag("first_enter_screen")) {
        const PixelSize size = device().screenSize();
        send("Screen", "screen", std::to_string(size.width) + '*' + std::to_string(size.height));
    }
}

// One ad gives three records whatever the group: a plain one, one by level and one with the
// placement s. The two test reports follow.
void FlurryEvents::RewardAdsEvent(const std::string& s) {
    send("VideoAdsShow", "", "");
    sendWithLevel("VideoAdsByLevel");
    send("RewardAdsShow", "RewardAD", s);
    ContrastTestCtr::EventCT("VideoAd");
    TestNoInternetEvent("VideoAds");
}

void FlurryEvents::UseHintEvent(const std::string& s) {
    sendWithLevel("Power" + s);
}

void FlurryEvents::ShopEvent(const std::string& s, const std::string& num) {
    send("Shop", s, num);
}

void FlurryEvents::BattleEvents(const std::string& s) {
    if (ContrastTestCtr::V37IsBattle()) {
        send("V3.7_Test", "RankedMatch", s);
    }
}

void FlurryEvents::CtWaterBtnEvent(bool isClose) {
    send("V3.3_Test", "WaterMode", isClose ? "Later" : "Play");
}

void FlurryEvents::ClaimEvent_Show() {
    sendClaim("show");
}

void FlurryEvents::ClaimEvent_Claim() {
    sendClaim("claim");
}

// Reports each bracket once, and only for the leaderboard group. Climbing from rank 80 to 60 sends
// nothing new, while reaching 10 opens another bracket.
void FlurryEvents::CtRankEvent(int rank) {
    if (ContrastTestCtr::instance->_contrastTestType_v38 != ContrastTestType_v38::contrast_rank) {
        return;
    }
    // Finds the first bracket whose worst rank is not below the given one: 37 skips 1 and 10 and
    // lands on 100. A rank of 10001 is past them all and finds none.
    const auto bracket = std::ranges::lower_bound(kRankBrackets, rank, {}, &RankBracket::worstRank);
    // The end test must come first, since it guards the access to bracket and keeps a flag from
    // being taken for an unlisted rank.
    if (bracket != kRankBrackets.end() &&
        takeOnceFlag("rank_" + std::to_string(bracket->worstRank))) {
        send("V3.8_Test", "Leaderboard", bracket->name);
    }
}

// The two groups send the same key with different values, so that they can be compared. Players in
// other groups send nothing.
void FlurryEvents::TestNoInternetEvent(const std::string& paramName) {
    if (noInternetGroup() == NoInternetGroup::contrast) {
        send("TestNoInternet", paramName, "test");
    } else if (noInternetGroup() == NoInternetGroup::origin) {
        send("TestNoInternet", paramName, "default");
    }
}

void FlurryEvents::NoInternetDialogEvent(const std::string& paramValue) {
    if (noInternetGroup() == NoInternetGroup::contrast) {
        send("TestNoInternet", "NoInternetDialog", paramValue);
    }
}

void FlurryEvents::NetworkConnectEvent(bool available) {
    send("NetworkConnect", "state", onOrOff(available));
}

void FlurryEvents::NetworkUseableEvent(bool connectable) {
    send("NetworkUseable", "state", onOrOff(connectable));
}

// Sends the state twice, under a total and under the launch number: a third launch without a
// network gives "Total" and "ThirdOpen", both "off".
void FlurryEvents::NewUserNetworkConnectEvent(bool available) {
    if (noInternetGroup() == NoInternetGroup::other) {
        send("NewUserNetworkConnect", "Total", onOrOff(available));
        send("NewUserNetworkConnect", launchKey(), onOrOff(available));
    }
}

// Compares with the state stored for the last launch, so it must run before that value is
// overwritten. With 0 stored and 1 passed it sends "off2on". The first launch is left out, having
// no earlier one to compare with.
void FlurryEvents::NewUserNetworkConnectChangeEvent(int available) {
    if (noInternetGroup() == NoInternetGroup::other && GameState::appLaunchCount.GetValue() > 1 &&
        available != GameState::lastLaunchNetworkConnect.GetValue()) {
        send("NewUserNetworkConnect", "Change", available == 1 ? "off2on" : "on2off");
    }
}

void FlurryEvents::LevelStartEvent() {
    reportToTests("LevelStart");
}

void FlurryEvents::LevelPassEvent(bool) {
    reportToTests("LevelPass");
}

void FlurryEvents::Retention_1_Event() {
    reportToTests("Retention_1");
}

void FlurryEvents::Retention_7_Event() {
    reportToTests("Retention_7");
}

} // namespace vialmix
