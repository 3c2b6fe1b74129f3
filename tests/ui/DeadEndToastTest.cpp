#include <vector>

#include <gtest/gtest.h>

#include "core/state/Boosters.h"
#include "support/CustomLevel.h"
#include "support/Player.h"
#include "ui/views/GameDiedCtr.h"

namespace vialmix {
namespace {

struct GameBoosters {
    const char* setting;
    /// The boosters whose buttons lie on the board.
    int buttons;
};

// A game pulses the booster that would help out of a dead end; once play goes on, every booster
// button, whichever was pulsed, must be at rest.
TEST(DeadEndToast, PlayGoingOnBringsEveryBoosterButtonToRest) {
    const GameBoosters games[] = {{"version=2.0", 3}, {kBallVersion, 4}, {"water_group=5", 3}};
    for (const auto& [setting, buttons] : games) {
        SCOPED_TRACE(setting);
        Player player({setting});
        player.bootAt(kQuietLevel);
        GameDiedCtr::instance->Die();
        std::vector<Node*> swollen;
        for (const BoosterKind& kind : allBoosters()) {
            if (Node* button = Game::current()->toolButton(kind.booster)) {
                swollen.push_back(&button->setScale(1.2f));
            }
        }
        ASSERT_EQ(std::ssize(swollen), buttons);
        ASSERT_TRUE(GameDiedCtr::instance->toast->active());

        Game::current()->startLevel();
        player.wait(0.1);
        EXPECT_FALSE(GameDiedCtr::instance->toast->active());
        for (const Node* button : swollen) {
            EXPECT_EQ(button->scale().x, 1) << button->name();
        }
    }
}

} // namespace
} // namespace vialmix
