/*
 * Boots the game under chosen versions, networks and dates, and checks which scene it reaches and
 * what it reports. Each test keeps one player across relaunches, so saved state and the list of
 * analytics events carry over from launch to launch. The helper filters that list by prefix, which
 * lets a test compare the whole history in order.
 */
#include <gmock/gmock.h>

#include "core/state/GameState.h"
#include "core/state/SceneNumber.h"
#include "engine/scene/Engine.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "support/AnalyticsEvents.h"
#include "support/Player.h"

namespace vialmix {
namespace {

using testing::ElementsAre;

/// The rest of each connectivity-test event whose parameter begins so.
std::vector<std::string> reports(const std::string& parameter) {
    // With "Retention_" as the parameter, the event "TestNoInternet Retention_1=test" yields
    // "1=test".
    const std::string start = "TestNoInternet " + parameter;
    std::vector<std::string> found;
    for (const std::string& event : analyticsEvents()) {
        if (event.starts_with(start)) {
            found.push_back(event.substr(start.size()));
        }
    }
    return found;
}

TEST(Boot, TheFirstInstalledVersionChoosesTheSceneForGood) {
    const std::pair<const char*, int> cases[] = {
        {"1.7", kBallScene}, {"1.8", kWaterScene}, {"2.0.1", kWaterScene}};
    for (const auto& [version, scene] : cases) {
        SCOPED_TRACE(version);
        Player player({std::string("version=") + version});
        player.boot();
        EXPECT_EQ(engine().sceneNumber(), scene);

        // The second launch claims a version from the other side of the 1.7 to 1.8 boundary, so a
        // scene chosen afresh would differ from the saved one.
        player.options.overrides.emplace_back(scene == kBallScene ? "version=3.0" : "version=1.0");
        player.relaunch();
        player.boot();
        EXPECT_EQ(engine().sceneNumber(), scene);
        EXPECT_EQ(GameState::appLaunchCount.GetValue(), 2);
    }
}

TEST(Boot, FromTheSecondLaunchAnOfflineDeviceWaitsForARetryThatFindsAConnection) {
    Player player({"network=offline"});
    player.boot();
    player.tap("OpenNetView");
    player.waitUntilOpen("netView");

    player.relaunch();
    player.waitUntilOpen("internetConnectionView");
    // A retry while offline closes the view for a moment, then it opens again.
    player.tap("RestartCheckInternetAvailable");
    player.wait(1);
    EXPECT_FALSE(player.isOpen("internetConnectionView"));
    player.waitUntilOpen("internetConnectionView");

    settings().set("network=online");
    player.wait(10);
    // The connection alone does not leave the boot scene; it takes another tap on the retry
    // button.
    EXPECT_EQ(engine().sceneNumber(), kBootScene);
    player.tap("RestartCheckInternetAvailable");
    player.wait(3);
    EXPECT_EQ(engine().sceneNumber(), kWaterScene);
    EXPECT_FALSE(player.canTap("OpenNetView"));
    // The match is exact: the view opened twice but reports one "show", while both retries report
    // "restart".
    EXPECT_THAT(reports("NoInternetDialog="), ElementsAre("show", "restart", "restart", "turnon"));
}

TEST(Boot, OnlyTheFirstAndTheSeventhDayAfterTheInstallAreReported) {
    Player player;
    player.boot();
    // The steps add up to days -1, 1, 2, 7 and 8 after the install, so a clock set back and the
    // days next to 1 and 7 are covered too.
    for (const int daysLater : {-1, 2, 1, 5, 1}) {
        player.relaunch(daysLater * kSecondsPerDay);
        player.boot();
    }
    EXPECT_THAT(reports("Retention_"), ElementsAre("1=test", "7=test"));
    EXPECT_THAT(reports("FirstOpenHasInternet="), ElementsAre("test"));
}

} // namespace
} // namespace vialmix
