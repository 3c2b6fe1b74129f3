/*
 * Pours water in the real scene and checks the picture at chosen moments. The surface must stay
 * level, the stream must leave at the lip above the target, and no water may show outside the
 * glasses. Screen pixels are turned into world points and then into a bottle's own frame, so a
 * tilted bottle is judged like an upright one.
 */
#include <fmt/core.h>

#include "WaterTable.h"
#include "bottlewater/board/BottleShape.h"
#include "engine/render/Sprite.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "ui/water/WaterLine.h"

namespace vialmix {
namespace {

constexpr int kRed = 1;
constexpr int kOrange = 2;
constexpr int kYellow = 3;
/// The shot has half the canvas's size.
constexpr float kUnitsPerPixel = 2;
/// Larger than any window that the tests shoot.
constexpr int kShotSide = 4096;

// Red, orange and yellow all have much more red than blue, so one test finds every water colour
// that these pours use.
bool isWarm(Pixel pixel) {
    return pixel.r > 150 && pixel.r > pixel.b + 90;
}

/// Judged by the picture of the glass, which is drawn apart from the water's mask.
bool isWithinGlass(const Bottle_Water& bottle, Vec2 world, const Bitmap& glass) {
    // In the bottle's frame its tilt is gone. The picture's origin is its upper left corner, so y
    // is turned round and both axes are moved by half the size.
    const Vec2 local = bottle.bottleTransform_father->toLocal(world);
    const int x = static_cast<int>(local.x) + glass.size().width / 2;
    const int y = glass.size().height / 2 - static_cast<int>(local.y);
    if (y < 0 || y >= glass.size().height) {
        return false;
    }
    int wall = 0;
    // Looks for the first solid pixel from the left and takes the right wall as its mirror image.
    // A row with no solid pixel gives a wall as wide as the picture, so nothing lies within it.
    while (wall < glass.size().width && glass.at(wall, y).a < 128) {
        ++wall;
    }
    return x >= wall && x < glass.size().width - wall;
}

struct WaterCount {
    int inOrigin = 0;
    int astray = 0;
};

WaterCount countWater(const Bitmap& shot, const Bottle_Water& origin, const Bottle_Water& target) {
    const Bitmap glass = Sprite("bottlewater/glass").load().value();
    const Vec2 lip = origin.waters_bl_p->worldPosition();
    WaterCount count;
    // Between the HUD's rows.
    for (int y = 160; y < 830; ++y) {
        for (int x = 0; x < shot.size().width; ++x) {
            // Takes the centre of the pixel. The shot's middle is at (270, 480), so pixel (0, 160)
            // becomes the world point (-539, 639).
            const Vec2 world = kUnitsPerPixel * Vec2(x + 0.5f - 270, 480 - y - 0.5f);
            if (!isWarm(shot.at(x, y))) {
                continue;
            }
            // The stream is a strip of 12 units to each side of the lip, from a little above it
            // downwards. Water in it is not astray, though it is in neither glass.
            const bool inStream = std::abs(world.x - lip.x) < 12 && world.y < lip.y + 16;
            if (isWithinGlass(origin, world, glass)) {
                ++count.inOrigin;
            } else if (!inStream && !isWithinGlass(target, world, glass)) {
                ++count.astray;
            }
        }
    }
    return count;
}

// Builds the pourer from the bottom: orange and yellow in turn, then the red run that will be
// poured. With four places, one empty and one poured, that gives orange, yellow, red and a gap.
void expectSoundPour(int emptyPlaces, int poured, bool toTheRight) {
    Tube pourer;
    for (int layer = 0; layer < kTubeCapacity - emptyPlaces - poured; ++layer) {
        pourer.push(layer % 2 == 0 ? kOrange : kYellow);
    }
    pourer.push(kRed, poured);
    // The rest of each colour stands by, out of sight.
    Tube spare[3];
    for (const int colour : {kRed, kOrange, kYellow}) {
        int used = 0;
        for (int layer = 0; layer < pourer.size(); ++layer) {
            used += pourer[layer] == colour ? 1 : 0;
        }
        spare[colour - 1].push(colour, kTubeCapacity - used);
    }
    WaterTable table(toTheRight ? std::vector<Tube>{spare[0], pourer, {}, spare[1], spare[2]}
                                : std::vector<Tube>{spare[0], spare[1], {}, pourer, spare[2]});
    const int from = toTheRight ? 2 : 4;
    // 6 - from is the neighbour on the target's other side: 4 for 2, and 2 for 4. Their drawn
    // water has to go, or its warm pixels would count as astray.
    for (const int bystander : {1, 6 - from, 5}) {
        waterBottle(bystander).ResetWater();
    }
    const Bottle_Water& origin = waterBottle(from);
    const Bottle_Water& target = waterBottle(3);
    table.startPour(from, 3);

    // While it tilts, three times in the stream, and while it straightens.
    int moment = 0;
    // The checks fall at 0.35, 0.55, 0.85, 1.15 and 1.35 s after the start. The single shot is
    // taken at the third, in the middle of the stream.
    for (const double pause : {0.35, 0.2, 0.3, 0.3, 0.2}) {
        SCOPED_TRACE(++moment);
        table.player.wait(pause);
        if (moment == 3) {
            const std::string path = table.player.folder / "pour.png";
            table.player.driver().shot(path);
            const WaterCount count =
                countWater(*Bitmap::fromPng(readFile(path).value(), kShotSide), origin, target);
            EXPECT_GT(count.inOrigin, 0);
            EXPECT_EQ(count.astray, 0);
        }
        EXPECT_NEAR(origin.layers.surface->worldRotation(), 0, 0.01);
        const bool flows = moment >= 2 && moment <= 4;
        ASSERT_EQ(origin.waters_bl->node().active(), flows);
        if (flows) {
            const Vec2 lip = origin.waters_bl->node().worldPosition();
            EXPECT_NEAR(lip.x, target.node().worldPosition().x, 0.5);
            // The surface has to stand above the lip for water to run out, but by less than 30
            // units, or the bottle would be tilted too far.
            const float depthAtLip = origin.layers.surface->worldPosition().y - lip.y;
            EXPECT_THAT(depthAtLip, testing::AllOf(testing::Gt(0), testing::Lt(30)));
            // A negative rotation is clockwise, which is how a bottle leans to pour to its right.
            EXPECT_EQ(origin.bottleTransform_father->worldRotation() < 0, toTheRight);
        }
    }
    table.player.waitUntilStill();
    EXPECT_EQ(table.player.board().tubes[2], std::vector<int>(poured, kRed));
}

TEST(PourPicture, InEveryPourTheWaterIsLevelAtTheLipAndInsideTheGlass) {
    // Goes through each split of a bottle into empty places, poured run and rest. With four places
    // that is 4 + 3 + 2 + 1 = 10 pours, each to both sides.
    for (int emptyPlaces = 0; emptyPlaces < kTubeCapacity; ++emptyPlaces) {
        for (int poured = 1; poured <= kTubeCapacity - emptyPlaces; ++poured) {
            for (const bool toTheRight : {true, false}) {
                SCOPED_TRACE(fmt::format("{} empty, {} poured to the {}", emptyPlaces, poured,
                                         toTheRight ? "right" : "left"));
                expectSoundPour(emptyPlaces, poured, toTheRight);
            }
        }
    }
}

TEST(PourPicture, ABottlePoursIntoAnOuterColumnFromTheInside) {
    std::vector<Tube> tubes(14);
    tubes[0] = {kRed, kRed, kOrange, kOrange};
    tubes[6] = {kOrange, kOrange, kRed, kRed};
    WaterTable table(tubes);
    for (const auto& [from, to] : {std::pair{1, 8}, {7, 13}}) {
        table.startPour(from, to);
        table.player.wait(1.2);
        // The foot is the middle of the glass's lower edge, taken through the tilt. If it is
        // nearer the screen's middle than the target, the bottle pours outwards and does not hang
        // over the edge.
        const Vec2 foot =
            waterBottle(from).bottleTransform_father->toWorld({0, -bottleShape::kSize.y / 2});
        EXPECT_LT(std::abs(foot.x), std::abs(waterBottle(to).node().worldPosition().x)) << from;
    }
}

} // namespace
} // namespace vialmix
