/*
 * Provides the common stage of the prize views: a dark backdrop, a halo, confetti, and helpers for
 * titles, prizes and buttons. PrizeStage::build comes first, and the helpers then add to its
 * content. Positions are fixed, so alternatives such as two titles or two main buttons land on the
 * same spot, and the caller decides which one is shown.
 */
#include "economy/gifts/PrizeStage.h"

#include "engine/widgets/Particles.h"
#include "ui/effects/UIColorGradient.h"
#include "ui/motion/GUITanChuActTool.h"
#include "ui/theme/Theme.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

/// Darker than behind a dialog, as no panel parts the words from the board.
constexpr float kBackdropAlpha = 0.985f;

// The layers go from back to front: a wide purple glow, the rays, a smaller warm glow, then the
// twinkles.
void addHalo(Node& content) {
    theme::glow(content, {kPrizePosition, Vec2(1700)}, palette::kPurple);
    theme::rays(content, kPrizePosition, 1150);
    theme::glow(content, {kPrizePosition, Vec2(900)}, palette::kSunlight.withAlpha(0.8f));
    theme::box(content, "twinkles", {kPrizePosition, {820, 660}})
        .attach<Particles>(ParticleStyle{.sprites = {Sprite("ui/sparkle")},
                                         .colors = {kWhite, palette::kSunlight},
                                         .burst = 4,
                                         .rate = 7,
                                         .life = {0.8f, 1.4f},
                                         .size = {30, 70},
                                         .speed = {10, 40},
                                         .spin = {-60, 60},
                                         .endScale = 0.2f,
                                         .playOnEnable = true});
}

// Unlike the twinkles, this has no playOnEnable, so it waits for the caller's play().
Particles& addConfetti(Node& content) {
    return content.add("confetti")
        .setPosition(kPrizePosition)
        .attach<Particles>(ParticleStyle{
            .sprites = {Sprite("ui/confetti"), Sprite("ui/streamer"), Sprite("ui/confetti")},
            .colors = {palette::kGameColors.begin(), palette::kGameColors.begin() + 10},
            .burst = 80,
            .life = {1.2f, 2.2f},
            .size = {22, 40},
            .speed = {700, 2100},
            .spin = {-400, 400},
            .gravity = 700,
            .drag = 2.6f});
}

} // namespace

PrizeStage PrizeStage::build(PlayScene& scene, std::string name) {
    AllViewTool& tool = addView(scene.viewRoot, std::move(name));
    theme::backdrop(tool.node()).setColor(palette::kBackdrop.withAlpha(kBackdropAlpha));
    Node& content = theme::sheet(tool.node(), "stage");
    tool.openActTran = &content;
    tool.isSonView = true;
    tool.coversAll = true;
    // The halo is added before anything else, so that titles, prizes and buttons lie over it.
    addHalo(content);
    return {&tool, &content, &addConfetti(content)};
}

Node& PrizeStage::addTitle(std::string name, const Phrase& heading) const {
    Node& title = theme::box(*content, std::move(name), {{0, 620}, {960, 0}});
    theme::ribbon(title, heading);
    return title.setScale(1.15f);
}

PrizeStage::Exhibit PrizeStage::addExhibit(std::string name, int amount,
                                           const Phrase& caption) const {
    // The children are placed relative to the prize: the amount at -300 ends up at 130 - 300 =
    // -170 on the stage and the caption at -280, both above the main button at -450.
    Node& root = content->add(std::move(name)).setPosition(kPrizePosition).setActive(false);
    root.attach<GUITanChuActTool>().shape.maxScale = 1.15f;
    // Built with an empty phrase, since the amount is a plain number set through setText. The
    // caller keeps the returned label to change it later.
    Text& label = theme::lightLabel(root, {}, {{0, -300}, {600, 150}}, theme::kHugeFont);
    label.setText(timesText(amount)).setOutline(palette::kNight, 7);
    label.node().attach<UIColorGradient>(palette::kSunlight, palette::kGold);
    theme::lightLabel(root, caption, {{0, -410}, {900, 80}}, theme::kButtonFont);
    return {&root, &label};
}

// It lies in kMainChoice like the button that opens the box, so the two must not be shown
// together.
Button& addClaimButton(Node& parent, std::string name) {
    return theme::textButton(parent, std::move(name), "icons/tick", viewText("prize_claim"),
                             kMainChoice, theme::Tone::Green);
}

// Callers hide it once a prize is waiting to be claimed, which leaves claiming as the way out.
Button& addDeclineButton(Node& parent, std::string name) {
    return theme::linkButton(parent, std::move(name), "icons/close", viewText("no_thanks"),
                             kLesserChoice, palette::kMist);
}

// The number is written as it is, without grouping or limits: 300 gives "x300" and 0 gives "x0".
std::string timesText(int amount) {
    return "x" + std::to_string(amount);
}

} // namespace vialmix
