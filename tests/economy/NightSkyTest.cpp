/*
 * Plays the animated sky of background 1 through a simulated player and reads the outcome from the
 * live scene nodes. The switch has to be given when the player is created, and the background
 * chosen after boot, before ActBg_1::instance can be used. The tests then advance time and look at
 * the cloud, the stars and the fireworks.
 */
#include <gmock/gmock.h>

#include "core/skins/SkinCtr.h"
#include "economy/decor/ActBg_1.h"
#include "economy/decor/ActBg_1_Yun.h"
#include "support/Player.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSwitchOn = "locale=id_ID";

/// The fireworks that are up once a burst has had time to start them all.
std::vector<int> burningFireworks(Player& player) {
    player.wait(0.6);
    std::vector<int> burning;
    for (int index = 0; const Node* firework : ActBg_1::instance->booms) {
        if (firework->active()) {
            burning.push_back(index);
        }
        ++index;
    }
    return burning;
}

TEST(NightSky, StaysStillWithoutItsSwitch) {
    Player player;
    player.boot();
    SkinCtr::instance->SetBgSkinID(1);
    EXPECT_FALSE(ActBg_1::instance);
}

TEST(NightSky, MovesOnlyOverItsBackgroundAndLeavesNothingBehind) {
    Player player({kSwitchOn});
    player.boot();
    SkinCtr::instance->SetBgSkinID(1);
    const Node& stars = *ActBg_1::instance->starParent;
    const auto& cloud = ActBg_1::instance->node().get<ActBg_1_Yun>()->y2;
    // Positions are compared exactly, so the waits must find the cloud at rest: at the far end
    // after 31 seconds, back at its origin after 63.
    player.wait(31);
    EXPECT_EQ(cloud.node->position(), cloud.end);
    EXPECT_THAT(stars.childCount(), testing::AllOf(testing::Ge(6), testing::Le(18)));
    player.wait(32);
    EXPECT_EQ(cloud.node->position(), cloud.ori);

    SkinCtr::instance->SetBgSkinID(2);
    ActBg_1::instance->BoomAct();
    EXPECT_THAT(burningFireworks(player), IsEmpty());
    EXPECT_EQ(stars.childCount(), 0);
}

TEST(NightSky, CompletedBottlesSetOffTheTwoBurstsByTurns) {
    Player player({kSwitchOn, kBallVersion});
    player.boot();
    SkinCtr::instance->SetBgSkinID(1);
    player.solveLevel();
    player.waitUntil([] { return ActBg_1::instance->count == 1; });
    EXPECT_THAT(burningFireworks(player), ElementsAre(2, 3, 4));
    // The first burst has to burn out, or its fireworks 2, 3 and 4 would join the second list.
    player.wait(2);
    ActBg_1::instance->BoomAct();
    EXPECT_THAT(burningFireworks(player), ElementsAre(0, 1));
}

} // namespace
} // namespace vialmix
