/*
 * Builds the night decoration as one hidden sheet on the scene's backdrop: shooting stars, four
 * drifting clouds and five fireworks. Nothing moves here; addNightSky creates the nodes and hands
 * them to the behaviours on the sheet. ActBGCtr receives the sheet itself, ActBg_1 the stars and
 * fireworks, and ActBg_1_Yun the clouds.
 */
#include "economy/decor/NightSky.h"

#include "economy/decor/ActBGCtr.h"
#include "economy/decor/ActBg_1.h"
#include "economy/decor/ActBg_1_Star.h"
#include "economy/decor/ActBg_1_Yun.h"
#include "engine/widgets/Particles.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

/// Hides its node once the particles on it have died, so that showing it plays them again.
class OneShot : public Behaviour {
    void onUpdate(float) override { node().setActive(node().get<Particles>()->isPlaying()); }
    // Hiding the whole sky in mid-burst also clears the firework's own active flag, so it does not
    // go off by itself when the sky is next shown.
    void onDisable() override { node().setActive(false); }
};

void buildStar(Node& star) {
    star.setSize({400, 60}).setPivot(Anchor::Left).setRotation(30);
    // The right side of an assignment is evaluated first, so the Image is on the node before
    // ActBg_1_Star is attached.
    star.attach<ActBg_1_Star>().img = &star.attach<Image>(Sprite("decor/shooting_star"));
}

ActBg_1_Yun::Cloud addCloud(Node& sky, const std::string& picture, float width, Vec2 from,
                            float toX) {
    const Slot slot{from, Vec2(width)};
    return {
        &theme::picture(sky, picture, slot, kWhite.withAlpha(0.3f)).node(), from, {toX, from.y}};
}

Node* addFirework(Node& sky, Vec2 position, int colour) {
    Node& firework = sky.add("firework").setPosition(position).setActive(false);
    const Color tint = palette::gameColor(colour);
    firework.attach<Particles>(ParticleStyle{.sprites = {Sprite("ui/sparkle")},
                                             .colors = {tint, tint, palette::kSunlight},
                                             .burst = 90,
                                             .life = {0.9f, 1.4f},
                                             .size = {26, 54},
                                             .speed = {380, 820},
                                             .gravity = 160,
                                             .drag = 3,
                                             .endScale = 0.3f,
                                             .playOnEnable = true});
    firework.attach<OneShot>();
    return &firework;
}

} // namespace

void addNightSky(PlayScene& scene) {
    Node& sky = theme::sheet(scene.backdrop, "NightSky").setActive(false);
    // The place in the list is the background's number: 0 has no decoration, 1 has this sky.
    scene.backdrop.attach<ActBGCtr>().actObjs = {nullptr, &sky};

    auto& effects = sky.attach<ActBg_1>();
    effects.star = buildStar;
    // Shifted so that every flight begins above the canvas and ends to the left of it.
    effects.starParent = &theme::box(sky, "stars", {{-760, 0}, {0, 0}, Anchor::Top});
    effects.starOriY = 30;

    auto& clouds = sky.attach<ActBg_1_Yun>();
    // Clouds 1 and 3 start on the left, 2 and 4 on the right, so the pairs cross. Cloud 1 covers
    // 680 units in its 40 seconds, 17 a second; cloud 2 covers 660 in 30, 22 a second.
    clouds.y1 = addCloud(sky, "decor/cloud_1", 420, {-380, 540}, 300);
    clouds.y2 = addCloud(sky, "decor/cloud_2", 480, {400, 300}, -260);
    clouds.y3 = addCloud(sky, "decor/cloud_2", 560, {-320, -80}, 360);
    clouds.y4 = addCloud(sky, "decor/cloud_1", 360, {380, -380}, -340);

    effects.booms = {addFirework(sky, {-260, 520}, 6), addFirework(sky, {270, 430}, 10),
                     addFirework(sky, {290, 560}, 3), addFirework(sky, {-300, 420}, 9),
                     addFirework(sky, {0, 620}, 4)};
}

} // namespace vialmix
