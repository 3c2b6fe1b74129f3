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
#include "pipes/board/WaterLine.h"

namespace vialmix {
namespace {

/// Enough to fill a glass that lies on its side.
constexpr float kWaterWidth = 520;
constexpr float kEmblemSize = 46;
constexpr float kSeamOverlap = 3;
constexpr float kStreamScale = 1.6f;
constexpr float kTapMargin = 40;
constexpr Color kGlassTint = Color::hex(0xAAB8F0, 0.2f);

Image& addPicture(Node& parent, const std::string& name, Vec2 anchor, Vec2 pivot) {
    Node& node = parent.add(name).setAnchor(anchor).setPivot(pivot);
    return node.attach<Image>(Sprite("pipes/" + name)).setNativeSize();
}

/// An empty picture that hangs from the pipe's mouth.
Image& addSkinPicture(Node& pipe, std::string name) {
    return pipe.add(std::move(name)).setAnchor(Anchor::Top).setPivot(Anchor::Top).attach<Image>();
}

ParticleStyle splashStyle() {
    return {.sprites = {Sprite("pipes/drop")},
            .burst = 0,
            .rate = 36,
            .life = {0.25f, 0.4f},
            .size = {7, 13},
            .speed = {180, 340},
            .direction = {55, 125},
            .gravity = 1500,
            .endScale = 0.5f};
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

void addStream(Pipe& pipe, Node& inside) {
    Node& line = inside.add("waterLine").setAnchor(Anchor::Bottom).setPivot(Anchor::Bottom);
    pipe.waterLine = &line.setActive(false).attach<WaterLine>();
    Node& stream = line.add("stream").stretch().setScale({kStreamScale, 1});
    pipe.waterLine->stream = &stream.attach<Image>(Sprite("pipes/stream"));
    pipe.waterLine->stream->setFill(Fill::Vertical, true);
    pipe.waterLine->head = &addPicture(line, "drop", Anchor::Top, Anchor::Centre);
    pipe.waterLine->head->node().setSize({17, 30});
}

void addColumn(Pipe& pipe, Node& inside) {
    Node& clip = inside.add("maskImage2").stretch();
    pipe.maskImage2 = &clip.attach<Mask>();
    Node& level = clip.add("column");
    pipe.column = &level.attach<WaterColumn>(pipe.container);
    pipe.column->waters = &level.add("waters");

    Node& surface = pipe.column->waters->add("surface");
    pipe.column->surface = &surface;
    pipe.waterLine->splash = &surface.add("splash").attach<Particles>(splashStyle());
    Image& wave = addPicture(surface, "wave", Anchor::Centre, Anchor::Bottom);
    pipe.Wave = &wave.node().setPosition({0, -1}).setScale({1, 0}).attach<SurfaceWave>();
    pipe.Wave->image = &wave;
}

void addTapArea(Pipe& pipe, Node& node) {
    pipe.btntransform = &node.add("btntransform").stretch({0, -kTapMargin});
    pipe.tapGroup = &pipe.btntransform->attach<CanvasGroup>();
    Button& button = pipe.btntransform->attach<Button>().markAsContainer();
    button.pressed.connect(&pipe, &Pipe::OnPointerDown);
}

} // namespace

Pipe& buildPipe(Node& node, PipeManager& board) {
    Pipe& pipe = node.setPivot(Anchor::Top).attach<Pipe>(board);
    addTapArea(pipe, node);
    pipe.shadow = &addPicture(node, "shadow", Anchor::Bottom, Anchor::Centre);

    pipe.maskImage = &addSkinPicture(node, "maskImage").setColor(kGlassTint);
    addStream(pipe, pipe.maskImage->node());
    addColumn(pipe, pipe.maskImage->node());
    pipe.stopper = &addPicture(node, "stopper", Anchor::Top, {0.5f, 0.6f}).node().setActive(false);
    pipe.pipeImage = &addSkinPicture(node, "pipeImage");

    pipe.pourPos = &node.add("pourPos").setAnchor(Anchor::Top).setPosition({0, WaterLine::kFall});
    Node& burst = node.add("particle").setAnchor(Anchor::Top).setSize({60, 40});
    burst.attach<Canvas>(1);
    pipe.particle = &burst.attach<Particles>(burstStyle());
    return pipe;
}

Water& spawnWater(Node& waters, const PipeManager& board) {
    const auto build = [&board](Node& node) {
        node.setTag(Water::kTag).setPivot(Anchor::Bottom).setSize({kWaterWidth, 0});
        Water& run = node.attach<Water>(board);
        Node& lower = node.add("Lower").setAnchor(Anchor::Bottom).setPivot(Anchor::Top);
        run.Lower = &lower.setSize({kWaterWidth, kSeamOverlap}).attach<Image>();
        run.image = &node.attach<Image>(Sprite("pipes/water"));
        run.gleam = &addPicture(node, "surface", Anchor::Top, Anchor::Top);
        run.gleam->node().setSize({kWaterWidth, 0});
        for (Image*& emblem : run.emblems) {
            Node& place = node.add("emblem").setAnchor(Anchor::Bottom).setActive(false);
            emblem = &place.setSize({kEmblemSize, kEmblemSize}).attach<Image>();
        }
    };
    return *waters.spawn("Water", build).get<Water>();
}

} // namespace vialmix
