/*
 * Boots the game at chosen levels, raises notices on the play screen and measures whether their
 * world rectangles cross containers, boosters, the promotion strip or their own icon. The first
 * fixture varies settings and window size. The second adds a local promotion server, which has to
 * be filled before the game boots. The last two tests look at the pop-up message alone: its layout
 * in both reading directions, and its timing when one message follows another.
 */
#include <optional>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/state/GameState.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "pipes/hud/GameUIForm.h"
#include "platform/Files.h"
#include "support/LoopbackServer.h"
#include "support/Player.h"
#include "ui/forms/PopMsgHandler.h"
#include "ui/forms/UIManager.h"
#include "ui/promotion/PushPanelCtrl.h"
#include "ui/views/GameDiedCtr.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

// The comparisons are strict, so rectangles that only touch do not overlap: one that ends at x =
// 100 and one that starts there give false.
bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The first container or booster that `notice` lies over; empty when it lies over none.
std::string coveredBy(const Node& notice) {
    const Rect bounds = notice.worldBounds();
    const Game& game = *Game::current();
    // The loop ends at the first index without a node, so the number of containers need not be
    // known here. The reported number starts at 1: index 0 gives "container 1".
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
    // Callers compare the result with an empty string, so a failed check prints the name of what
    // is covered.
    return {};
}

/// Where the promotion strip is shown; none while it is hidden.
std::optional<Rect> shownPromotionBounds() {
    for (const PushPanelCtrl* panel : engine().scene().getAllInChildren<PushPanelCtrl>()) {
        if (panel->node().shown()) {
            return panel->node().worldBounds();
        }
    }
    return std::nullopt;
}

using Screen = std::tuple<const char*, PixelSize>;

class PlayScreenNotices : public testing::TestWithParam<Screen> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, which lets a member
    // initializer read it.
    Player player{PlatformOptions{.overrides = {std::get<0>(GetParam())}}, std::get<1>(GetParam())};
};

// Three settings times two window sizes make six runs of each test of the suite.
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

        // Where there is no UIManager the pop-up check is skipped and the other notices still
        // count.
        if (UIManager* forms = UIManager::Instance()) {
            forms->PopMsgHandler->ShowMsgText("The daily challenge opens at level 11", "ui/lock");
            player.wait(0.4);
            EXPECT_EQ(coveredBy(forms->PopMsgHandler->cg->node()), "");
        }
        // The second level starts in a new launch, so the notices raised on the first one do not
        // stand in its way.
        player.relaunch();
    }
}

/// A game whose promotion server offers more apps than one page of the strip holds.
class NoticesBesidePromotion : public testing::TestWithParam<PixelSize> {
protected:
    NoticesBesidePromotion() {
        const std::string folder = "/Loomhall/CrossPromote_Marl6/";
        const std::string cell = readFile(PROMOTION_SAMPLE + folder + "com.example.blocks").value();
        nlohmann::json apps = nlohmann::json::array();
        // The apps differ in name only. Each serves the same bytes, and the announced size is the
        // length of those bytes.
        for (int app = 0; app < kApps; ++app) {
            const std::string name = fmt::format("com.example.app{}", app);
            server.serve(folder + name, cell);
            apps.push_back({{"packageName", name}, {"assetSize", cell.size()}});
        }
        server.serve(folder + "PushConfig", nlohmann::json{{"PushList", apps}}.dump());
    }

    /// Plays the level up to just after the strip was filled.
    void bootAt(int level) {
        player.relaunch();
        player.bootAt(level);
        player.wait(3.1);
        // A failed ASSERT leaves only this method, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well. Without a strip, the later checks against it
        // would pass without testing anything.
        ASSERT_TRUE(shownPromotionBounds()) << "no promotion strip at level " << level;
    }

    /// Whether `notice` lies on the promotion strip while the strip is shown.
    static bool liesOnTheStrip(const Node& notice) {
        const std::optional<Rect> strip = shownPromotionBounds();
        // A hidden strip gives false too, so a strip that makes way for a notice passes as well as
        // one that the notice misses.
        return strip && overlap(notice.worldBounds(), *strip);
    }

    static constexpr int kApps = 12;
    // Members are built in the order of their declaration, and the player's options need the
    // server's address. The server must therefore stay above the player, which also makes it
    // outlive the player.
    LoopbackServer server;
    Player player{PlatformOptions{.overrides = {"promotion_server=" + server.url()}}, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, NoticesBesidePromotion,
                         testing::Values(PixelSize{540, 960}, PixelSize{1080, 1920},
                                         PixelSize{1080, 2400}, PixelSize{1280, 720}));

TEST_P(NoticesBesidePromotion, NeitherTheFirstCaptionNorTheDeadEndToastLiesOnTheStrip) {
    ASSERT_NO_FATAL_FAILURE(bootAt(1));
    player.tube(1);
    player.wait(0.5);
    const Node& caption = GameUIForm::instance->GuideText->node();
    // A caption that is not shown could also miss the strip, so its presence is checked first.
    EXPECT_TRUE(caption.shown());
    EXPECT_FALSE(liesOnTheStrip(caption));

    // Two rows of four leave room under the board; two rows of seven do not.
    for (const int level : {40, 400}) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(bootAt(level));
        GameDiedCtr::instance->Die();
        player.wait(0.6);
        EXPECT_TRUE(player.hasText("No moves left!"));
        EXPECT_FALSE(liesOnTheStrip(*GameDiedCtr::instance->toast));
        EXPECT_EQ(coveredBy(*GameDiedCtr::instance->toast), "");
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

    // This is 2.5 seconds after the first message and 1.5 after the second. The message must still
    // be opaque here and gone half a second later, 2 seconds after the second one, so the time
    // runs from the latest call.
    player.wait(1.5);
    EXPECT_EQ(message.cg->alpha(), 1) << "the first message's time ended it";
    player.wait(0.5);
    EXPECT_EQ(message.cg->alpha(), 0);
}

} // namespace
} // namespace vialmix
