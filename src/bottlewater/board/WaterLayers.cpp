#include "bottlewater/board/WaterLayers.h"

#include <algorithm>

#include <glm/common.hpp>

#include "bottlewater/board/BottleShape.h"
#include "core/skins/SkinCtr.h"
#include "engine/widgets/Image.h"
#include "ui/theme/Palette.h"

namespace vialmix {
namespace {

using bottleShape::Pool;

/// Enough to fill a bottle that lies on its side.
constexpr float kBandWidth = 540;
/// A band reaches this far under the next, so that no seam opens between the two.
constexpr float kSeamOverlap = 3;
constexpr float kGleamHeight = 16;
constexpr float kEmblemSize = 52;
/// The share of a thin layer's height that its emblem takes.
constexpr float kEmblemShare = 0.8f;
/// An emblem fades in while its layer fills from the first share to the second.
constexpr float kEmblemAppears = 0.35f;
constexpr float kEmblemWhole = 0.8f;

Image& addBand(Node& parent, const char* name) {
    return parent.add(name).setPivot(Anchor::Top).setActive(false).attach<Image>();
}

void drawBand(Image& band, int colour, float top, float bottom) {
    band.setSprite(SkinCtr::instance->WaterSprites()[colour]);
    band.node().setPosition({0, top}).setSize({kBandWidth, top - bottom + kSeamOverlap});
}

/// The layer is what `whole` has more than `below`.
void drawEmblem(Image& emblem, int colour, const Pool& below, const Pool& whole) {
    const float filled = whole.layers - below.layers;
    const Vec2 centre = (whole.centre * whole.layers - below.centre * below.layers) / filled;
    const float room = 2 * std::min(whole.level - centre.y, centre.y - below.level);
    const Color tint = palette::emblemTint(colour + 1);
    const float share = glm::smoothstep(kEmblemAppears, kEmblemWhole, filled);
    emblem.setSprite(Sprite(palette::emblemPicture(colour + 1)))
        .setColor(tint.withAlpha(tint.a * share));
    emblem.node().setPosition(centre).setSize(
        Vec2(std::clamp(room * kEmblemShare, 0.0f, kEmblemSize)));
}

} // namespace

WaterLayers WaterLayers::build(Node& upright) {
    WaterLayers layers;
    for (Image*& band : layers.waters) {
        band = &addBand(upright, "water");
    }
    layers.surface = &upright.add("surface");
    layers.gleam = &addBand(*layers.surface, "gleam").setSprite(Sprite("pipes/surface"));
    for (Image*& emblem : layers.emblems) {
        emblem = &upright.add("emblem").setActive(false).attach<Image>();
    }
    return layers;
}

void WaterLayers::draw(const Tube& colours, float layers, float tilt) const {
    const auto holds = [&](int layer) {
        return layer < colours.size() && static_cast<float>(layer) < layers;
    };
    Pool below = bottleShape::poolOf(0, tilt);
    float runBottom = below.level;
    for (int layer = 0; layer < kTubeCapacity; ++layer) {
        const bool endsRun =
            holds(layer) && !(holds(layer + 1) && colours[layer + 1] == colours[layer]);
        Image& band = *waters[kTubeCapacity - 1 - layer];
        band.node().setActive(endsRun);
        emblems[layer]->node().setActive(holds(layer));
        if (!holds(layer)) {
            continue;
        }
        const Pool pool = bottleShape::poolOf(std::min(layers, below.layers + 1), tilt);
        drawEmblem(*emblems[layer], colours[layer], below, pool);
        if (endsRun) {
            drawBand(band, colours[layer], pool.level, std::exchange(runBottom, pool.level));
        }
        below = pool;
    }
    surface->setPosition({0, below.level});
    gleam->node().setSize({kBandWidth, kGleamHeight}).setActive(holds(0));
}

} // namespace vialmix
