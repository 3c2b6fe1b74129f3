/*
 * Builds the node tree of one bottle and stores its parts in the `Bottle_Water` that animates
 * them. The place node stays put and holds the shadow, the stream, the burst and the tap mask. Its
 * child, the carrier, lifts and travels, and within that the glass with its water can be hung
 * under a pivot to tilt. Canvas orders set what is drawn in front. The glow of a complete bottle
 * is built separately, when it is needed.
 */
#include "bottlewater/board/BottleView.h"

#include "ballsort/effects/FullDecoration.h"
#include "bottlewater/board/BottleShape.h"
#include "bottlewater/board/Bottle_Water.h"
#include "bottlewater/board/WaterCell_positionTool.h"
#include "core/skins/SkinItem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/theme/Palette.h"
#include "ui/water/WaterEffects.h"
#include "ui/water/WaterLine.h"

namespace vialmix {
namespace {

using bottleShape::kLip;

constexpr const char* kInside = "bottlewater/inside";
constexpr const char* kHalo = "bottlewater/light";
/// A stream falls inside its target: before the back of the glass, behind the water.
constexpr int kBackOrder = -2;
constexpr int kStreamOrder = -1;
constexpr float kEmptyGlassAlpha = 0.3f;
constexpr Vec2 kShadowPosition{0, -262};
constexpr float kShadowScale = 1.3f;
/// The lids are drawn for the ball game's wider mouth.
constexpr float kLidScale = 0.7f;
constexpr float kGlowAlpha = 0.75f;
constexpr float kGlowTime = 0.5f;

Image& addPicture(Node& parent, const char* picture) {
    return parent.add(picture).attach<Image>(Sprite(picture)).setNativeSize();
}

// The clip cuts the water to the inside of the glass, however the layers are drawn. The layers
// come before the splash and the wave, because both hang on their surface.
void addWater(Bottle_Water& bottle, Node& glass) {
    Node& clip = glass.add("clip").setSize(bottleShape::kSize);
    clip.attach<Mask>(Sprite(kInside));
    Node& allWatersP = clip.add("allWatersP");
    allWatersP.attach<WaterCell_positionTool>(bottle, false);
    bottle.layers = WaterLayers::build(allWatersP);
    bottle.splash = &addSplash(*bottle.layers.surface);
    bottle.sl = &addSurfaceWave(*bottle.layers.surface);
}

void addGlass(Bottle_Water& bottle) {
    Node& glass = bottle.bottleTransform->add("bottleTransform_father");
    bottle.bottleTransform_father = &glass;
    // Only the back is faded and has the low canvas order. The front of the glass is a separate
    // picture, added after the water.
    Node& back = addPicture(glass, kInside).node();
    back.attach<SkinItem>(SkinType::bottleColor_water);
    back.attach<Canvas>(kBackOrder);
    back.attach<CanvasGroup>().setAlpha(kEmptyGlassAlpha);
    addWater(bottle, glass);
    addPicture(glass, "bottlewater/glass");
}

/// A pouring bottle stops with its lip over the middle of its target's mouth.
void addAnchors(Bottle_Water& bottle) {
    Node& carrier = *bottle.bottleTransform;
    bottle.bottleTransform_left = &carrier.add("bottleTransform_left").setPosition(kLip);
    bottle.bottleTransform_right =
        &carrier.add("bottleTransform_right").setPosition({-kLip.x, kLip.y});
    // It lies beside the pivots and not under one, so it stays upright while they turn.
    // `leaveToPour` moves it to the lip in use.
    bottle.waters_bl_p = &carrier.add("waters_bl_p");

    Node& place = bottle.node();
    // These hang on the place, so they stay still when this bottle lifts. A bottle from the left
    // stops at x -40 and pours over its right lip at +40, which puts the lip at 0, the middle of
    // this mouth.
    bottle.bottleTransform_left_end =
        &place.add("bottleTransform_left_end").setPosition({-kLip.x, WaterLine::kFall});
    bottle.bottleTransform_right_end =
        &place.add("bottleTransform_right_end").setPosition({kLip.x, WaterLine::kFall});
}

// The stream belongs to the place and not to the glass, so the tilt of the glass does not turn it.
void addStream(Bottle_Water& bottle) {
    bottle.waters_bl = &addWaterLine(bottle.node());
    Node& stream = bottle.waters_bl->node().setPivot(Anchor::Top);
    stream.attach<WaterCell_positionTool>(bottle, true);
    stream.attach<Canvas>(kStreamOrder);
}

} // namespace

Bottle_Water& buildBottle(Node& node, int place) {
    Bottle_Water& bottle = node.attach<Bottle_Water>(place);
    node.attach<Button>().markAsContainer();
    bottle.shadow = &addPicture(node, "pipes/shadow");
    bottle.shadow->node().setPosition(kShadowPosition).setScale(kShadowScale);

    Node& carrier = node.add("bottleTransform");
    carrier.attach<Canvas>();
    bottle.bottleTransform = &carrier;
    bottle.highLightObj = &addPicture(carrier, kHalo).node().setActive(false);
    bottle.highLightObj->attach<SkinItem>(palette::kGold, palette::kPurple);
    // The halo and this node hang on the carrier but outside the glass: they rise with a lifted
    // bottle and do not tilt with a pouring one.
    bottle.gzObj = &carrier.add("gzObj");
    addAnchors(bottle);
    addGlass(bottle);
    addStream(bottle);

    // Order 1 puts the burst in front of a carrier at rest, which has order 0.
    Node& burst = node.add("fullAct_new").setPosition({0, kLip.y});
    burst.attach<Canvas>(1);
    bottle.fullAct_new = &burst.attach<Particles>(completionBurst());
    bottle.mask = &node.add("mask").stretch();
    bottle.mask->attach<Button>().markAsContainer();
    return bottle;
}

void buildCompletionGlow(Node& glow, int colour) {
    // Layers count colours from 0 and the palette from 1, so colour 0 takes `gameColor(1)`. It
    // starts transparent for the fade.
    Image& halo = addPicture(glow, kHalo).setColor(palette::gameColor(colour + 1).withAlpha(0));
    fadeTo(halo, kGlowAlpha, kGlowTime);
    // The height is divided by the scale that the lid node applies again: 250 / 0.7 is about 357,
    // which lands back at 250, the lip.
    buildFullDecoration(glow.add("lid").setScale(kLidScale), kLip.y / kLidScale);
}

} // namespace vialmix
