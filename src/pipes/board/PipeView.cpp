/*
 * Builds the node trees of a pipe and of a single run of water, and stores pointers to the parts
 * that the pipe's logic later drives. buildPipe goes from the tap area to the glass with its
 * water, then the stopper, the outline and the effects. Its steps depend on each other: the mask
 * image carries the water line and the column, and the column hangs its splash on that water line.
 * Runs are made separately by spawnWater, under the node that addColumn stores as waters.
 */
#include "pipes/board/PipeView.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Particles.h"
#include "pipes/board/Pipe.h"
#include "pipes/board/Water.h"
#include "pipes/board/WaterColumn.h"
#include "ui/water/WaterEffects.h"
#include "ui/water/WaterLine.h"

namespace vialmix {
namespace {

/// Enough to fill a glass that lies on its side.
constexpr float kWaterWidth = 520;
constexpr float kEmblemSize = 46;
constexpr float kSeamOverlap = 3;
constexpr float kTapMargin = 40;
constexpr Color kGlassTint = Color::hex(0xAAB8F0, 0.2f);

// The node's name also picks the picture: "shadow" loads "pipes/shadow", so renaming one changes
// the other.
Image& addPicture(Node& parent, const std::string& name, Vec2 anchor, Vec2 pivot) {
    Node& node = parent.add(name).setAnchor(anchor).setPivot(pivot);
    return node.attach<Image>(Sprite("pipes/" + name)).setNativeSize();
}

/// An empty picture that hangs from the pipe's mouth.
Image& addSkinPicture(Node& pipe, std::string name) {
    return pipe.add(std::move(name)).setAnchor(Anchor::Top).setPivot(Anchor::Top).attach<Image>();
}

ParticleStyle burstStyle() {
    return {.sprites = {Sprite("pipes/spark")},
            .burst = 26,
            .life = {0.6f, 1.0f},
            .size = {28, 68},
            .speed = {260, 820},
            .direction = {15, 165},
            .gravity = 620,
            .drag = 2.6f,
            .endScale = 0.3f};
}

void addColumn(Pipe& pipe, Node& inside) {
    Node& clip = inside.add("maskImage2").stretch();
    pipe.maskImage2 = &clip.attach<Mask>();
    Node& level = clip.add("column");
    // The column keeps a reference to the container, not a copy, so it stacks runs that are added
    // or removed later without being told.
    pipe.column = &level.attach<WaterColumn>(pipe.container);
    pipe.column->waters = &level.add("waters");

    Node& surface = pipe.column->waters->add("surface");
    pipe.column->surface = &surface;
    pipe.waterLine->splash = &addSplash(surface);
    pipe.Wave = &addSurfaceWave(surface);
}

void addTapArea(Pipe& pipe, Node& node) {
    pipe.btntransform = &node.add("btntransform").stretch({0, -kTapMargin});
    // PourWater switches this group off so that a pipe takes no taps until its flow has ended.
    pipe.tapGroup = &pipe.btntransform->attach<CanvasGroup>();
    Button& button = pipe.btntransform->attach<Button>().markAsContainer();
    button.pressed.connect(&pipe, &Pipe::OnPointerDown);
}

} // namespace

// The pivot at the top is the resting one, to which a pour returns the pipe after moving the pivot
// to the lip.
Pipe& buildPipe(Node& node, PipeManager& board) {
    Pipe& pipe = node.setPivot(Anchor::Top).attach<Pipe>(board);
    addTapArea(pipe, node);
    pipe.shadow = &addPicture(node, "shadow", Anchor::Bottom, Anchor::Centre);

    pipe.maskImage = &addSkinPicture(node, "maskImage").setColor(kGlassTint);
    pipe.waterLine = &addWaterLine(pipe.maskImage->node());
    pipe.waterLine->node().setAnchor(Anchor::Bottom).setPivot(Anchor::Bottom);
    addColumn(pipe, pipe.maskImage->node());
    pipe.stopper = &addPicture(node, "stopper", Anchor::Top, {0.5f, 0.6f}).node().setActive(false);
    pipe.pipeImage = &addSkinPicture(node, "pipeImage");

    // A pouring pipe brings its lip to this point, which lies kFall above the mouth.
    pipe.pourPos = &node.add("pourPos").setAnchor(Anchor::Top).setPosition({0, WaterLine::kFall});
    Node& burst = node.add("particle").setAnchor(Anchor::Top).setSize({60, 40});
    burst.attach<Canvas>(1);
    pipe.particle = &burst.attach<Particles>(burstStyle());
    return pipe;
}

// The pivot at the bottom lets a run grow upwards from the one below. Lower hangs from that bottom
// edge and reaches 3 units into the run beneath.
Water& spawnWater(Node& waters, const PipeManager& board) {
    const auto build = [&board](Node& node) {
        node.setTag(Water::kTag).setPivot(Anchor::Bottom).setSize({kWaterWidth, 0});
        Water& run = node.attach<Water>(board);
        Node& lower = node.add("Lower").setAnchor(Anchor::Bottom).setPivot(Anchor::Top);
        run.Lower = &lower.setSize({kWaterWidth, kSeamOverlap}).attach<Image>();
        run.image = &node.attach<Image>(Sprite("pipes/water"));
        run.gleam = &addPicture(node, "surface", Anchor::Top, Anchor::Top);
        run.gleam->node().setSize({kWaterWidth, 0});
        // Taken by reference, so that each new image is stored in the run's own array.
        for (Image*& emblem : run.emblems) {
            Node& place = node.add("emblem").setAnchor(Anchor::Bottom).setActive(false);
            emblem = &place.setSize({kEmblemSize, kEmblemSize}).attach<Image>();
        }
    };
    return *waters.spawn("Water", build).get<Water>();
}

} // namespace vialmix
