#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/Damage.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::UnorderedElementsAre;

constexpr PixelSize kWindow{400, 800};
using Areas = std::optional<std::vector<PixelArea>>;

/// Stand-ins for graphics, which the damage compares by address and never reads.
const std::array<char, 4> kGraphics{};

DrawnLook look(int graphic, Rect reach) {
    return {.graphic = reinterpret_cast<const Graphic*>(&kGraphics.at(graphic)),
            .meshStamp = 1,
            .reach = reach};
}

DrawnLook moved(DrawnLook look, Vec2 by) {
    look.toPixels.origin += by;
    look.reach = {look.reach.min + by, look.reach.max + by};
    return look;
}

Areas frame(Damage& damage, const std::vector<DrawnLook>& looks, int age = 1,
            bool everything = false) {
    damage.begin();
    for (const DrawnLook& each : looks) {
        damage.add(each);
    }
    return damage.finish(kWindow, age, everything);
}

const DrawnLook kBackdrop = look(0, {{0, 0}, {400, 800}});
const DrawnLook kTube = look(1, {{10, 10}, {50, 110}});
const DrawnLook kFarTube = look(2, {{300, 600}, {340, 700}});

TEST(Damage, DrawsOnlyWhatChangedThenOrNowAndAllWhereTheWindowHoldsNothingKnown) {
    Damage damage;
    // The first frame, and one that the window cannot keep, are drawn whole.
    EXPECT_EQ(frame(damage, {kBackdrop, kTube}), std::nullopt);
    EXPECT_EQ(frame(damage, {kBackdrop, kTube}, 0), std::nullopt);
    EXPECT_THAT(frame(damage, {kBackdrop, kTube}), Optional(IsEmpty()));

    // A tube lifted by 20 pixels: where it was and where it is, as one area.
    EXPECT_THAT(frame(damage, {kBackdrop, moved(kTube, {0, 20})}),
                Optional(ElementsAre(PixelArea{10, 10, 40, 120})));
    // Back down, and a far tube comes: two areas.
    EXPECT_THAT(
        frame(damage, {kBackdrop, kTube, kFarTube}),
        Optional(UnorderedElementsAre(PixelArea{10, 10, 40, 120}, PixelArea{300, 600, 40, 100})));
    // It goes again.
    EXPECT_THAT(frame(damage, {kBackdrop, kTube}),
                Optional(ElementsAre(PixelArea{300, 600, 40, 100})));

    // A new mesh, another alpha or clip, or new values of its material change pixels where
    // nothing moved.
    DrawnLook rebuilt = kTube;
    rebuilt.meshStamp = 2;
    DrawnLook fading = rebuilt;
    fading.alpha = 0.5f;
    DrawnLook clipped = fading;
    clipped.clip = 7;
    DrawnLook shaded = clipped;
    shaded.materialStamp = 3;
    DrawnLook shadedAnew = shaded;
    shadedAnew.materialStamp = 4;
    DrawnLook shadedElsewhere = shadedAnew;
    shadedElsewhere.toPlace.origin = {5, 0};
    for (const DrawnLook& changed :
         {rebuilt, fading, clipped, shaded, shadedAnew, shadedElsewhere}) {
        EXPECT_THAT(frame(damage, {kBackdrop, changed}),
                    Optional(ElementsAre(PixelArea{10, 10, 40, 100})));
    }
    // A material whose values stay draws nothing again.
    EXPECT_THAT(frame(damage, {kBackdrop, shadedElsewhere}), Optional(IsEmpty()));

    // Told that pixels changed that the looks do not show, or resized: all of it.
    EXPECT_EQ(frame(damage, {kBackdrop, kTube}, 1, true), std::nullopt);
    damage.begin();
    EXPECT_EQ(damage.finish({800, 400}, 1, false), std::nullopt);
}

TEST(Damage, DrawsAllWhenGraphicsChangeTheirOrderOrTheChangeCoversMostOfTheWindow) {
    const DrawnLook badge = look(3, {{20, 20}, {40, 40}});
    const DrawnLook panel = look(2, {{0, 0}, {400, 760}});
    const std::vector<std::vector<DrawnLook>> frames = {
        {kBackdrop, badge, kTube},        // the badge goes under the tube
        {kBackdrop, kTube, kTube, badge}, // the tube twice
        {kBackdrop, kTube, badge, panel}, // a panel over most of the window
    };
    for (const auto& next : frames) {
        Damage damage;
        frame(damage, {kBackdrop, kTube, badge}, 0);
        EXPECT_EQ(frame(damage, next), std::nullopt);
    }
}

TEST(Damage, AWindowThatHoldsAnOlderFrameDrawsWhatChangedSinceThatFrame) {
    Damage damage;
    frame(damage, {kBackdrop, kTube, kFarTube}, 0);
    frame(damage, {kBackdrop, moved(kTube, {0, 20}), kFarTube});
    // Two frames ago the tube stood lower and the far tube where it stands now.
    EXPECT_THAT(
        frame(damage, {kBackdrop, moved(kTube, {0, 20}), moved(kFarTube, {0, -20})}, 2),
        Optional(UnorderedElementsAre(PixelArea{10, 10, 40, 120}, PixelArea{300, 580, 40, 120})));
    // Older than what is kept, or than a frame that was drawn whole.
    EXPECT_EQ(frame(damage, {kBackdrop, kTube, kFarTube}, 9), std::nullopt);
    frame(damage, {kBackdrop, kTube, kFarTube}, 1, true);
    EXPECT_EQ(frame(damage, {kBackdrop, kTube, kFarTube}, 2), std::nullopt);
}

TEST(Damage, AreasAreClippedToTheWindowMergedWhereNearAndCapped) {
    // Off the window, half in it, and two that touch.
    const std::vector<Rect> rects = {{{-50, -50}, {-10, -10}},
                                     {{390.5f, 790.2f}, {420, 820}},
                                     {{100, 100}, {140, 140}},
                                     {{140, 100}, {180, 140}}};
    EXPECT_THAT(mergedAreas(rects, kWindow, 6),
                UnorderedElementsAre(PixelArea{390, 790, 10, 10}, PixelArea{100, 100, 80, 40}));

    // A row of small squares far apart ends as at most the areas allowed, covering them all.
    std::vector<Rect> row;
    for (int index = 0; index < 10; ++index) {
        const float left = 300.0f * static_cast<float>(index % 2);
        const float bottom = 80.0f * static_cast<float>(index);
        row.push_back({{left, bottom}, {left + 40, bottom + 40}});
    }
    const std::vector<PixelArea> capped = mergedAreas(row, kWindow, 4);
    EXPECT_EQ(capped.size(), 4U);
    for (const Rect& square : row) {
        const auto covers = [&](const PixelArea& area) {
            return area.left <= square.min.x && area.bottom <= square.min.y &&
                   area.left + area.width >= square.max.x &&
                   area.bottom + area.height >= square.max.y;
        };
        EXPECT_TRUE(std::ranges::any_of(capped, covers));
    }
}

} // namespace
} // namespace vialmix
