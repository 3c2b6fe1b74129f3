#include "economy/coins/FormWallet.h"
#include "economy/rewards/VictoryForm.h"
#include "engine/widgets/Canvas.h"
#include "ui/effects/Curved.h"
#include "ui/effects/UIColorGradient.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Vec2 kCentre = VictoryForm::kStageCentre;

void addHeading(Node& parent, const Phrase& heading) {
    Text& words = theme::lightLabel(parent, heading, {{0, 590}, {940, 170}}, theme::kHugeFont);
    words.setWrap(false).setOutline(palette::kNight, 8);
    words.node().attach<Curved>(Curve{{0, 0}, {0.5f, 44}, {1, 0}});
    words.node().attach<UIColorGradient>(palette::kSunlight, palette::kGold);
}

Node& addHalo(Node& parent) {
    Node& halo = theme::box(parent, "Halo", {kCentre});
    theme::picture(halo, "ui/rays", {{0, 0}, Vec2(1040)}, palette::kGold.withAlpha(0.9f));
    theme::picture(halo, "ui/glow", {{0, 0}, Vec2(760)}, palette::kSunlight.withAlpha(0.45f));
    return halo;
}

void addCoinsWon(VictoryForm& form) {
    form.Coins = &theme::box(form.node(), "Coins", {kCentre});
    theme::picture(*form.Coins, "ui/coin_pile", {{0, 50}, {400, 320}});
    form.CoinsText = &theme::lightLabel(*form.Coins, {}, {{0, -200}, {400, 170}}, 140);
    form.CoinsText->setOutline(palette::kNight, 8);
}

void addWallet(VictoryForm& form) {
    const auto pill = FormWalletPill::build(form.node());
    form.CoinBar = pill.root;
    form.CoinBar_Coin = pill.icon;
    form.CoinBar_Text = pill.amount;
}

} // namespace

void addVictoryStage(VictoryForm& form, const Phrase& heading) {
    Node& node = form.node();
    // Darker than behind a dialog, since no panel hides the board.
    Image& shade = theme::backdrop(node).setAlpha(0.92f);
    form.darkCanvas = &shade.node().attach<Canvas>();
    theme::picture(shade.node(), "ui/glow", {kCentre, Vec2(2400)},
                   palette::kPurple.withAlpha(0.6f));
    form.Halo = &addHalo(node);
    addHeading(node, heading);
    addCoinsWon(form);
    addWallet(form);
    form.Percentage = &theme::lightLabel(node, {}, {kCentre - Vec2(0, 330), {420, 130}}, 96);
    form.Percentage->setOutline(palette::kNight, 6);
}

} // namespace vialmix
