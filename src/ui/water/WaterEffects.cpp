/*
 * Builds the nodes for falling water, its splash and the ripple on a surface, and picks the sound
 * of a pour. Each builder adds a child to the node it is given and returns the behaviour or
 * particles for the caller to drive; those for the stream and the ripple also set the image
 * pointers that the behaviour uses later.
 */
#include "ui/water/WaterEffects.h"

#include "core/audio/AudioManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"
#include "ui/water/SurfaceWave.h"
#include "ui/water/WaterLine.h"

namespace vialmix {
namespace {

constexpr float kStreamScale = 1.6f;
constexpr Vec2 kHeadSize{21, 37};

ParticleStyle splashStyle() {
    return {.sprites = {Sprite("pipes/drop")},
            .burst = 0,
            .rate = 36,
            .life = {0.25f, 0.4f},
            .size = {9, 16},
            .speed = {180, 340},
            .direction = {55, 125},
            .gravity = 1500,
            .endScale = 0.5f};
}

// A count other than 2 or 3, such as 4, gets the sound of a single unit.
AudioClipEnum pourSound(int units) {
    switch (units) {
    case 2:
        return AudioClipEnum::sfx_pour_2;
    case 3:
        return AudioClipEnum::sfx_pour_3;
    default:
        return AudioClipEnum::sfx_pour_1;
    }
}

} // namespace

WaterLine& addWaterLine(Node& parent) {
    // `splash` stays null here, and both `show` and `hide` use it, so the caller must set it
    // before either.
    Node& node = parent.add("waterLine").setActive(false);
    WaterLine& line = node.attach<WaterLine>();
    // The line is 8 units wide, so this scale draws the stream 12.8 wide.
    Node& stream = node.add("stream").stretch().setScale({kStreamScale, 1});
    line.stream = &stream.attach<Image>(Sprite("pipes/stream")).setFill(Fill::Vertical, true);
    Node& head = node.add("drop").setAnchor(Anchor::Top).setSize(kHeadSize);
    line.head = &head.attach<Image>(Sprite("pipes/drop"));
    return line;
}

Particles& addSplash(Node& surface) {
    return surface.add("splash").attach<Particles>(splashStyle());
}

SurfaceWave& addSurfaceWave(Node& surface) {
    // The bottom pivot makes the wave grow upwards from the surface, and the zero scale keeps
    // `onUpdate` idle until `show`.
    Node& node = surface.add("wave").setPivot(Anchor::Bottom).setPosition({0, -1}).setScale({1, 0});
    SurfaceWave& wave = node.attach<SurfaceWave>();
    wave.image = &node.attach<Image>(Sprite("pipes/wave")).setNativeSize();
    return wave;
}

void playPourSound(int units) {
    AudioManager::Instance()->PlaySE(pourSound(units));
}

} // namespace vialmix
