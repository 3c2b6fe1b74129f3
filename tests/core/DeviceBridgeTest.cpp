/*
 * Checks the connection test and the sharing of text from the game's side. The connection checks
 * talk to a local server in real time while the game runs in frames, so the test has to advance
 * both. Answers and device calls are recorded and compared afterwards.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "core/services/ads/ADManager_W.h"
#include "core/services/device/AndroidUtils.h"
#include "core/services/device/WebConnectionChecker.h"
#include "platform/Device.h"
#include "support/LoopbackServer.h"
#include "support/ServiceScenes.h"

namespace vialmix {
namespace {

using testing::ElementsAre;

TEST(DeviceBridges, ChecksRunSideBySideOutliveTheSceneAndRemoveThemselves) {
    LoopbackServer server;
    server.serve("/up", "");
    ServiceScenes game({.overrides = {"network=offline"}});
    const std::string urls[] = {server.url("/up"), server.url("/gone"), ""};
    std::map<std::string, std::vector<bool>> answers;
    for (const std::string& url : urls) {
        // Passed for both callbacks, so the two answers of a check land in one list in the order
        // in which they arrive.
        const auto note = [&answers, url](bool answer) { answers[url].push_back(answer); };
        WebConnectionChecker::Check(url, 300, note, note);
    }
    game.enterBallScene();
    // The loop ends once the checkers have removed their own nodes; one that stayed would hang the
    // test. The short sleep gives the server real time to answer between frames.
    while (engine().root().find("ConnectionChecker")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.run();
    }
    // The first answer is false throughout, with the network set to offline. The second is true
    // for the address that the server really serves.
    EXPECT_THAT(answers[urls[0]], ElementsAre(false, true));
    EXPECT_THAT(answers[urls[1]], ElementsAre(false, false));
    EXPECT_THAT(answers[urls[2]], ElementsAre(false, false));
}

TEST(DeviceBridges, AShareReachesTheDeviceWithAMessage) {
    ServiceScenes game;
    game.enterWaterScene();
    AndroidUtils::NativeShare("Play with me");
    EXPECT_THAT(device().record().shares, ElementsAre("Play with me"));
    EXPECT_THAT(game.platform->takeNotices(),
                ElementsAre(testing::Field(&Notice::subject, testing::HasSubstr("clipboard"))));
    // No frame has run since the share, so the timer can be compared exactly.
    EXPECT_EQ(ADManager_W::Instance()->adTimer, 2);
}

} // namespace
} // namespace vialmix
