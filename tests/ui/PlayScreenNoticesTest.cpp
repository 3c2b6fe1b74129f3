#include <gtest/gtest.h>

#include "core/state/GameState.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/Player.h"
#include "ui/forms/PopMsgHandler.h"
#include "ui/forms/UIManager.h"
#include "ui/views/GameDiedCtr.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The first container or booster that `notice` lies over; empty when it lies over none.
std::string coveredBy(const Node& notice) {
    const Rect bounds = notice.worldBounds();
    const Game& game = *Game::current();
    for (int i = 0; const Node* container = game.containerNode(i); ++i) {
        if (container->shown() && overlap(bounds, container->worldBounds())) {
            return "container " + std::to_string(i + 1);
        }
    }
    for (const BoostType tool : {BoostType::undo, BoostType::add, BoostType::tip}) {
        const Node* button = game.toolButton(tool);
        if (button && button->shown() && overlap(bounds, button->worldBounds())) {
            return button->name();
        }
    }
    return {};
}

using Screen = std::tuple<const char*, PixelSize>;

class PlayScreenNotices : public testing::TestWithParam<Screen> {
protected:
    Player player{PlatformOptions{.overrides = {std::get<0>(GetParam())}}, std::get<1>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(
    , PlayScreenNotices,
    testing::Combine(testing::Values("version=2.0", kBallVersion, "water_group=5"),
                     testing::Values(PixelSize{540, 960}, PixelSize{1080, 2400})));

// Two rows of four leave room under the board; two rows of seven do not.
TEST_P(PlayScreenNotices, NoneCoversAContainerOrABooster) {
    for (const int level : {40, 400}) {
        SCOPED_TRACE(level);
        player.bootAt(level);
        GameDiedCtr& deadEnd = *GameDiedCtr::instance;
        deadEnd.Die();
        player.wait(0.6);
        EXPECT_EQ(coveredBy(*deadEnd.toast), "");
        EXPECT_TRUE(player.hasText("No moves left!"));

        GameSenceViewCtr::instance->LockBtn(kBattleLocked);
        player.wait(0.4);
        EXPECT_EQ(coveredBy(*GameSenceViewCtr::instance->lockFlag), "");
        EXPECT_TRUE(player.hasText("Battles unlock at level"));

        if (UIManager* forms = UIManager::Instance()) {
            forms->PopMsgHandler->ShowMsgText("The daily challenge opens at level 11", "ui/lock");
            player.wait(0.4);
            EXPECT_EQ(coveredBy(forms->PopMsgHandler->cg->node()), "");
        }
        player.relaunch();
    }
}

TEST(LockNotices, ThePadlockStandsBesideTheWordsInEitherDirection) {
    for (const char* locale : {"locale=en_US", "locale=ar_SA"}) {
        SCOPED_TRACE(locale);
        Player player({locale});
        player.bootAt(6);
        const PopMsgHandler& message = *UIManager::Instance()->PopMsgHandler;
        UIManager::Instance()->PopMsgHandler->ShowMsgText("The daily challenge opens at level 11",
                                                          "ui/lock");
        player.wait(0.4);
        EXPECT_FALSE(
            overlap(message.MsgIcon->node().worldBounds(), message.MsgText->node().worldBounds()));
    }
}

TEST(PopMessage, ASecondMessageReplacesTheFirstAndStaysItsOwnTime) {
    Player player;
    player.bootAt(6);
    PopMsgHandler& message = *UIManager::Instance()->PopMsgHandler;
    message.ShowMsgText("No ad is available right now");
    player.wait(1);
    message.ShowMsgText("The extra pipe is already there");
    EXPECT_EQ(message.MsgText->text(), "The extra pipe is already there");

    player.wait(1.5);
    EXPECT_EQ(message.cg->alpha(), 1) << "the first message's time ended it";
    player.wait(0.5);
    EXPECT_EQ(message.cg->alpha(), 0);
}

} // namespace
} // namespace vialmix
