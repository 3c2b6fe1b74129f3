/*
 * Builds the nodes of the lucky wheel and its button, and wires them to the behaviours that run
 * them. The helpers for the parts of the view each return a root node, which `addWheelView` gives
 * to `WheelPanels` to animate, and on the way they hand the disc, texts and buttons to
 * `NewLuckyRoll`. `WheelTrim` shares only the disc with the roll and follows its rotation. The
 * timer on the button is set up apart from the view.
 */
#include "economy/wheel/WheelView.h"

#include "economy/gifts/PrizeStage.h"
#include "economy/wheel/NewLuckyRoll.h"
#include "economy/wheel/PrizePicture.h"
#include "economy/wheel/PrizeView.h"
#include "economy/wheel/SpinTimeCtr.h"
#include "economy/wheel/WheelPanels.h"
#include "economy/wheel/WheelTrim.h"
#include "engine/widgets/Bleed.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "ui/hud/FeatureBar.h"
#include "ui/theme/Theme.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

constexpr float kBulbRadius = 425;

/// A node at the wheel's centre whose top points that share of a turn counter-clockwise.
Node& addSpoke(Node& parent, std::string name, float turns) {
    return parent.add(std::move(name)).setRotation(360 * turns);
}

// Centres the prize on a whole multiple of the sector angle, counter-clockwise from the top by its
// id. Turning the disc clockwise by the same angle therefore brings it under the pointer, and
// `WheelTrim` can find the sector by rounding. A change in the order of ids moves the pictures
// round the disc.
void addSector(Node& disc, const Prize& prize) {
    Node& spoke = addSpoke(disc, "sector", static_cast<float>(prize.id) / kPrizes.size());
    // The gift box has no amount to show, so its picture sits further in, at 256 instead of 292.
    if (prize.id == kGiftBoxPrize) {
        addPrizePicture(spoke, prize, {{0, 256}, Vec2(164)});
        return;
    }
    addPrizePicture(spoke, prize, {{0, 292}, Vec2(prize.coins > 0 ? 176 : 150)});
    // A prize without coins is a booster and shows the text for one time.
    const Phrase amount = prize.coins > 0 ? plainText(prize.coins) : plainText(timesText(1));
    theme::lightLabel(spoke, amount, {{0, 176}, {130, 72}}, 54).setOutline(palette::kNight, 5);
}

// Places 8 of the 16 bulbs, 45 degrees apart. `WheelTrim` makes them chase by switching this node
// between 0 and 22.5 degrees, so it has to start at rotation 0.
Node& addLights(Node& wheel) {
    Node& lights = wheel.add("lights");
    for (int bulb = 0; bulb < WheelTrim::kBulbCount; bulb += 2) {
        // The half step puts bulbs between the spokes: bulb 0 is at 0.5 / 16 of a turn, or 11.25
        // degrees. Turned by 22.5 it lies at 33.75, the place of the bulb left out next to it.
        const float turns = (static_cast<float>(bulb) + 0.5f) / WheelTrim::kBulbCount;
        theme::picture(addSpoke(lights, "bulb", turns), "wheel/bulb", {{0, kBulbRadius}, Vec2(96)});
    }
    return lights;
}

// The night is a child of this part, so it grows and shrinks with it, and its offset of -110
// undoes the wheel's own 110 to centre it on the view.
Node& addWheel(Node& view, NewLuckyRoll& roll) {
    Node& wheel = view.add("act_mid").setPosition({0, 110});
    // Keeps the board and its buttons from showing between the parts, also beside the canvas of a
    // wide window. Being opaque, it also spares drawing them while the wheel is open.
    Node& night = wheel.add("night").setPosition({0, -110}).setSize(Vec2(7000));
    night.attach<Image>().setColor(palette::kNight);
    night.attach<Bleed>(Bleed::Size::Own);
    theme::glow(wheel, {{0, 0}, Vec2(1900)}, palette::kPurple);
    theme::rays(wheel, {0, 0}, 1500);
    Node& disc = theme::picture(wheel, "wheel/disc", {{0, 0}, Vec2(800)}).node();
    for (const Prize& prize : kPrizes) {
        addSector(disc, prize);
    }
    theme::picture(wheel, "wheel/rim", {{0, 0}, Vec2(940)});
    theme::picture(wheel, "wheel/hub", {{0, 0}, Vec2(200)});

    auto& trim = wheel.attach<WheelTrim>();
    // The roll and the trim must have the same node, or lights and pointer would not follow the
    // spin.
    trim.disc = roll.RollPanel = &disc;
    trim.lights = &addLights(wheel);
    trim.pointer = &theme::picture(wheel, "wheel/pointer", {{0, 452}, {130, 170}}).node();
    // The pointer swings about this point when a peg flicks it.
    trim.pointer->setPivot({0.5f, 0.66f});
    return wheel;
}

Node& addHeading(Node& view, AllViewTool& tool) {
    Node& heading = theme::box(view, "act_top", {{0, 690}, {930, 10}});
    theme::ribbon(heading, viewText("wheel_title"));
    theme::closeButton(heading, "CloseBtn").clicked.connect(&tool, &AllViewTool::CloseBtn);
    return heading;
}

Node& addSureGift(Node& view, NewLuckyRoll& roll) {
    Node& plate = theme::plate(view, "ui/panel_dark", {{0, -510}, {920, 236}}).node();
    roll.jdTxt = &theme::lightLabel(plate, {}, {{0, 54}, {830, 84}}, 44);
    roll.jdt = theme::progressBar(plate, "jdt", {{-30, -36}, {740, 56}}).fill;
    theme::picture(plate, "ui/gift", {{350, -34}, Vec2(112)});
    return plate.setName("act_down");
}

// Both buttons fill the same slot, so only one may be active at a time. The roll gets both nodes
// for that.
Node& addSpinButtons(Node& view, NewLuckyRoll& roll) {
    Node& buttons = view.add("act_btn").setPosition({0, -740});
    const Slot slot{{0, 0}, theme::kWideButton};
    Button& ad = theme::adButton(buttons, "adBtn", viewText("wheel_spin"), slot);
    Button& free = theme::textButton(buttons, "freeBtn", "icons/wheel", viewText("wheel_free_spin"),
                                     slot, theme::Tone::Green);
    ad.clicked.connect(&roll, &NewLuckyRoll::AdSpinBtn);
    free.clicked.connect(&roll, &NewLuckyRoll::FreeSpinBtn);
    roll.adBtn = &ad.node();
    roll.freeBtn = &free.node();
    return buttons;
}

// Attaches the roll and the panels first, because the helpers below write into the roll.
// `WheelPanels` uses its nodes without null checks, so all six must be set before it opens.
void addWheelView(PlayScene& scene) {
    AllViewTool& tool = addView(scene.viewRoot, "spinView");
    Node& view = tool.node();
    auto& panels = view.attach<WheelPanels>();
    auto& roll = view.attach<NewLuckyRoll>();
    roll.panels = &panels;
    // `WheelPanels` brings the parts in itself, one by one.
    tool.isNeedOpenAct = false;
    tool.closeAction = {&roll, &NewLuckyRoll::CloseWithAct};

    panels.bg = &theme::backdrop(view);
    panels.act_mid = &addWheel(view, roll);
    panels.act_top = &addHeading(view, tool);
    panels.act_down = &addSureGift(view, roll);
    panels.act_btn = &addSpinButtons(view, roll);
    panels.mask = &theme::blocker(view, "mask");
    // A view that opens during a spin must wait for it: the win view could swap the prize.
    panels.mask->attach<Canvas>(Layer::Blockers);
    scene.views.spinView = &view;
}

// The timer sits on the services node and not on the button, as it hides the button's slot and
// must keep updating to show it again. It reads its four nodes unchecked, so they have to be set
// before it is enabled.
void addWheelButton(PlayScene& scene) {
    auto& timer = scene.services.attach<SpinTimeCtr>();
    timer.spinBtn = &scene.features.slot(hud::Feature::Wheel);
    Button& button =
        theme::iconButton(*timer.spinBtn, "spinBtn", "icons/wheel", {{0, 0}, hud::kIconButtonSize});
    button.clicked.connect(&scene.views, &GameSenceViewCtr::OpenSpinView);
    timer.freeMark = &theme::noticeDot(button.node(), "freeMark");
    timer.countdown =
        &theme::plate(button.node(), "ui/rounded", {{0, -58}, {160, 42}}, palette::kNight).node();
    // Hours are not cut at 24, so the text can outgrow two digits and must stay on one line.
    timer.txt = &theme::lightLabel(*timer.countdown, {}, {{0, 1}, {150, 42}}, 30).setWrap(false);
}

} // namespace

void addLuckyWheel(PlayScene& scene) {
    addWheelButton(scene);
    addWheelView(scene);
    addPrizeView(scene);
}

} // namespace vialmix
