#include <optional>

#include <gmock/gmock.h>

#include "core/state/GameState.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Preferences.h"
#include "support/Player.h"
#include "ui/hud/ToolRow.h"

namespace vialmix {
namespace {

/// Canvas units in one pixel of the usual window.
constexpr float kOnePixel = 2;

/// How far the middle of the shown buttons of the tool row stands from the canvas's middle.
float offCentre() {
    std::optional<Rect> buttons;
    for (ToolRow* row : engine().root().getAllInChildren<ToolRow>()) {
        if (!row->node().shown()) {
            continue;
        }
        for (const auto& button : row->node().children()) {
            if (button->shown()) {
                const Rect bounds = button->worldBounds();
                buttons = buttons ? buttons->including(bounds) : bounds;
            }
        }
    }
    return buttons ? buttons->centre().x : 0;
}

TEST(ToolRow, StandsCentredOnTheButtonsThatItShowsInEachGame) {
    struct Case {
        const char* setting;
        int level;
    };
    // The pipe game's fourth level shows two of its three tools.
    for (const auto& [setting, level] :
         {Case{"version=2.0", 4}, Case{kBallVersion, 40}, Case{"water_group=5", 8}}) {
        SCOPED_TRACE(setting);
        Player player({setting});
        plainStore().setInt(kLevelPlayingKey, level);
        player.bootAt(level);
        player.wait(1);
        ASSERT_TRUE(player.canTap("Undo"));
        EXPECT_NEAR(offCentre(), 0, kOnePixel);

        for (ToolRow* row : engine().root().getAllInChildren<ToolRow>()) {
            if (Node* undo = row->node().find("Undo")) {
                undo->setActive(false);
            }
        }
        player.wait(0.1);
        EXPECT_FALSE(player.canTap("Undo"));
        EXPECT_NEAR(offCentre(), 0, kOnePixel);
    }
}

} // namespace
} // namespace vialmix
