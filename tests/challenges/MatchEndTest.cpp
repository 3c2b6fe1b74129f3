#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattlePlayer.h"
#include "engine/scene/Engine.h"
#include "ui/game/GameEvents.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {
namespace {

/// The dialogs that a player can open over a race. Left open, they would wait under its result and
/// cover the next race.
const std::set<std::string, std::less<>> kOpenedDuringARace{
    "passView", "boostBuyView_ct_withTip", "settingView", "settingView_ct", "rateView"};

AllViewTool* viewNamed(std::string_view name) {
    Node* node = engine().root().find(name);
    return node ? node->get<AllViewTool>() : nullptr;
}

/// The views of the scene, without its forms.
std::vector<std::string> viewNames() {
    std::vector<std::string> names = ScreenDirectory::names();
    std::erase_if(names, [](const std::string& name) { return !viewNamed(name); });
    return names;
}

class MatchEndInEachScene : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(, MatchEndInEachScene, testing::Values("version=2.0", kBallVersion),
                         [](const auto& scene) { return scene.index == 0 ? "Pipes" : "Balls"; });

TEST_P(MatchEndInEachScene, ClosesExactlyTheViewsThatSaySoWhicheverIsOpen) {
    std::vector<std::string> names;
    {
        BattlePlayer player{{GetParam()}};
        player.boot();
        names = viewNames();
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        BattlePlayer player{{GetParam()}};
        player.bootToLobby();
        player.startRace();
        player.open(name);
        // A skip wins the match at once.
        gameEvents().battleSkipped.emit();
        player.wait(1);

        const bool closes = viewNamed(name)->closesAtMatchEnd;
        EXPECT_EQ(closes, kOpenedDuringARace.contains(name));
        EXPECT_EQ(player.isOpen(name), !closes);
        EXPECT_TRUE(player.isOpen("endView"));
    }
}

} // namespace
} // namespace vialmix
