/*
 * Builds the three figures that celebrate a win and the two confetti cannons. Each figure gets a
 * hidden root with an act and four lights; showing the root sets the lights pulsing. The cannons
 * fire on being shown too, but first ask the player's setting.
 */
#include "economy/win/Celebrations.h"

#include "core/state/GameState.h"
#include "economy/win/WinViewActCtr.h"
#include "economy/win/WinViewActCtr_FpsAct.h"
#include "engine/widgets/Particles.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

// Centred at 180 and 360 high, so its lower edge is at 0, on the stage's origin. The drop does the
// same with 210 and 420.
constexpr Slot kFigure{{0, 180}, {360, 360}};

Node& addLight(Node& parent, Vec2 position, float size, Color tint) {
    return theme::picture(parent, "ui/sparkle", {position, Vec2(size)}, tint).node();
}

// `Act` must derive from `CelebrationLights`. Its pulse uses all four lights unchecked, so they
// are set here while the root is still hidden.
template <class Act>
Act& addAct(Node& stage, std::string name) {
    Node& root = stage.add(std::move(name)).setActive(false);
    auto& act = root.attach<Act>();
    act.l1 = &addLight(root, {-330, 250}, 110, palette::kSunlight);
    act.l2 = &addLight(root, {-405, 140}, 70, kWhite);
    act.r1 = &addLight(root, {335, 290}, 80, kWhite);
    act.r2 = &addLight(root, {395, 165}, 104, palette::kSunlight);
    return act;
}

/// The picture is a right arm; `side` is -1 for the left one and 1 for the right one.
Node& addArm(Node& figure, const std::string& picture, float side) {
    constexpr Vec2 kShoulderInPicture{0.12f, 0.1f};
    // The shoulder is a node of its own, so that the act can move the arm without touching the
    // mirroring scale of the picture. The picture's pivot lies on its drawn shoulder, which keeps
    // the joint in place for either side.
    Node& shoulder = figure.add("shoulder").setPosition({side * 100, 110});
    theme::picture(shoulder, picture, {{0, 0}, {200, 230}})
        .node()
        .setPivot(kShoulderInPicture)
        .setScale({side, 1});
    return shoulder;
}

Node& addCheer(Node& stage, const std::string& figure) {
    auto& act = addAct<WinViewActCtr>(stage, figure);
    act.hand_l = &addArm(act.node(), figure + "_arm", -1);
    act.hand_r = &addArm(act.node(), figure + "_arm", 1);
    theme::picture(act.node(), figure, kFigure);
    return act.node();
}

Node& addJumpingDrop(Node& stage) {
    auto& act = addAct<WinViewActCtr_FpsAct>(stage, "win/drop");
    act.img = &theme::box(act.node(), "frames", {{0, 210}, {400, 420}}).attach<Image>();
    act.fileName = "win/drop";
    act.itemName = "jump";
    act.count = 12;
    act.time_person = 0.8f;
    return act.node();
}

// Needs a `Particles` on the same node. The setting is read at each showing, so a change counts
// from the next one.
class ConfettiCannon : public Behaviour {
    void onEnable() override {
        if (GameState::twOn()) {
            node().get<Particles>()->play();
        }
    }
};

} // namespace

std::vector<Node*> addCelebrations(Node& stage) {
    return {&addCheer(stage, "win/flask"), &addJumpingDrop(stage),
            &addCheer(stage, "win/champion")};
}

void addConfetti(Node& stage) {
    ParticleStyle style;
    // Confetti is listed twice to outnumber the streamers.
    style.sprites = {Sprite("ui/confetti"), Sprite("ui/streamer"), Sprite("ui/confetti")};
    for (int color : {1, 2, 3, 4, 6, 7, 9, 10}) {
        style.colors.push_back(palette::gameColor(color));
    }
    style.burst = 44;
    style.life = {1.5f, 2.5f};
    style.size = {22, 40};
    style.speed = {600, 2000};
    style.spin = {-420, 420};
    style.gravity = 1100;
    style.drag = 2.2f;
    for (const float side : {-1.0f, 1.0f}) {
        // 90 is straight up, and each cannon leans 18 degrees inwards: the left one aims at 72 and
        // spreads from 38 to 106, the right one at 108, from 74 to 142.
        const float aim = 90 + side * 18;
        style.direction = {aim - 34, aim + 34};
        Node& cannon = stage.add("confetti").setPosition({side * 400, 0});
        cannon.attach<Particles>(style);
        cannon.attach<ConfettiCannon>();
    }
}

} // namespace vialmix
