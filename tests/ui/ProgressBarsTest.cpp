/*
 * Opens four screens that have progress bars, in a left-to-right and a right-to-left language, and
 * sets the bars in sight to a small share. It then measures the drawn part of each bar: it must
 * start where reading starts, stay in the first half and keep clear of the picture at the far end.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "challenges/BattlePlayer.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"

namespace vialmix {
namespace {

// A small share tells the directions apart: on a track 200 wide, a fill from the left covers 0 to
// 20 and one from the right covers 180 to 200.
constexpr float kShare = 0.1f;

/// A screen with progress bars, and the picture that stands at a bar's far end, if any.
struct BarScreen {
    const char* name;
    std::function<void(BattlePlayer&)> show;
    // The name is looked up below the grandparent of the fill; null skips the marker checks.
    const char* endMarker;
};

const BarScreen kScreens[] = {
    {"win card",
     [](BattlePlayer& player) {
         player.boot();
         player.open("winView");
     },
     "ui/gift"},
    {"lucky wheel",
     [](BattlePlayer& player) {
         player.boot();
         player.open("spinView");
     },
     "ui/gift"},
    {"level complete",
     [](BattlePlayer& player) {
         player.boot();
         player.open("EndScreenUIForm");
         player.wait(4);
     },
     nullptr},
    {"race",
     [](BattlePlayer& player) {
         player.bootToLobby();
         player.startRace();
     },
     "battle/finish"},
};

/// The fills of the bars in sight, each set to `kShare` until the game next sets it.
std::vector<Image*> barsAtAShare() {
    std::vector<Image*> fills;
    for (Image* image : engine().root().getAllInChildren<Image>()) {
        if (image->node().name() == "Fill" && image->node().shown()) {
            fills.push_back(&image->setFillAmount(kShare));
        }
    }
    return fills;
}

// Measures the drawn vertices. Growing the rectangle from one corner to the other keeps min below
// max even where a mirrored node swaps the corners.
Rect filledPart(Image& fill) {
    const Rect local = boundsOf(fill.mesh().vertices);
    const Vec2 corner = fill.node().toWorld(local.min);
    return Rect{corner, corner}.including(fill.node().toWorld(local.max));
}

class ProgressBars : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(, ProgressBars, testing::Values("locale=en_US", "locale=ar_SA"),
                         [](const auto& locale) {
                             return locale.index == 0 ? "English" : "Arabic";
                         });

TEST_P(ProgressBars, FillFromWhereTheReadingStartsTowardsTheirEndMarker) {
    const bool fromTheRight = GetParam() == std::string_view("locale=ar_SA");
    // Distance from the reading start, which is at 0, towards the end of the line.
    const auto along = [fromTheRight](float x) { return fromTheRight ? -x : x; };
    for (const BarScreen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        BattlePlayer player({GetParam()});
        screen.show(player);
        // No time passes between setting the share and measuring it, so the game has no frame in
        // which to set its own value.
        const std::vector<Image*> fills = barsAtAShare();
        // Without this check a screen with no bar in sight would pass, as the loop would have
        // nothing to test.
        ASSERT_FALSE(fills.empty());
        for (Image* fill : fills) {
            SCOPED_TRACE(fill->node().parent()->name());
            ASSERT_FALSE(fill->mesh().vertices.empty());
            const Rect track = fill->node().parent()->worldBounds();
            const Rect part = filledPart(*fill);
            const float start = fromTheRight ? track.max.x : track.min.x;
            // Reading from the right on a track from 0 to 200, start is 200 and a fill from 180 to
            // 200 gives distances 20 and 0. The reach is then 20, the same as for a fill from 0 to
            // 20 read from the left.
            const float reach = std::max(along(part.min.x - start), along(part.max.x - start));
            EXPECT_NEAR(fromTheRight ? part.max.x : part.min.x, start, 1);
            EXPECT_LT(reach, track.width() / 2) << "a tenth of the bar lies at its start";
            if (screen.endMarker) {
                const Node& marker = *fill->node().parent()->parent()->find(screen.endMarker);
                const Rect place = marker.worldBounds();
                EXPECT_GT(along(place.centre().x - start), track.width() / 2);
                EXPECT_FALSE(place.overlaps(part)) << "the marker covers the fill";
            }
        }
    }
}

} // namespace
} // namespace vialmix
