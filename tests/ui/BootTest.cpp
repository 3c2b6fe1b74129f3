#include <gmock/gmock.h>

#include "core/state/GameState.h"
#include "core/state/SceneNumber.h"
#include "engine/scene/Engine.h"
#include "platform/Settings.h"
#include "support/Player.h"

namespace vialmix {
namespace {

TEST(Boot, TheFirstInstalledVersionChoosesTheSceneForGood) {
    const std::pair<const char*, int> cases[] = {
        {"1.7", kBallScene}, {"1.8", kWaterScene}, {"2.0.1", kWaterScene}};
    for (const auto& [version, scene] : cases) {
        SCOPED_TRACE(version);
        Player player({std::string("version=") + version});
        player.boot();
        EXPECT_EQ(engine().sceneNumber(), scene);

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
    player.tap("RestartCheckInternetAvailable");
    player.wait(1);
    EXPECT_FALSE(player.isOpen("internetConnectionView"));
    player.waitUntilOpen("internetConnectionView");

    settings().set("network=online");
    player.wait(10);
    EXPECT_EQ(engine().sceneNumber(), kBootScene);
    player.tap("RestartCheckInternetAvailable");
    player.wait(3);
    EXPECT_EQ(engine().sceneNumber(), kWaterScene);
}

} // namespace
} // namespace vialmix
