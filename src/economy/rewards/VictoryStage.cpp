#include "economy/coins/FormWallet.h"
#include "economy/rewards/VictoryForm.h"
#include "engine/widgets/Canvas.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Vec2 kCentre = VictoryForm::kStageCentre;
/// The card of the win view, tall enough for the prize and the buttons beneath it.
constexpr Slot kCard{{0, -40}, {880, 1200}};
constexpr float kCardTop = kCard.position.y + kCard.size.y / 2;
/// On the card, in its space.
constexpr Slot kProgress{{0, kCentre.y - 340 - kCard.position.y}, {560, 64}};
/// Over the bar, in its own space.
constexpr Slot kProgressCaption{{0, 70}, {700, 60}};

/// The light of the win view: beams behind the card's top, and a glow on the card that turns.
void addLight(VictoryForm& form, const Phrase& heading) {
    theme::rays(form.node(), {0, kCardTop + 60}, 1700);
    Node& card = theme::panel(form.node(), "Card", kCard);
    theme::ribbon(card, heading);
    form.Card = &card;

    form.Halo = &theme::box(form.node(), "Halo", {kCentre});
    theme::picture(*form.Halo, "ui/rays", {{0, 0}, Vec2(640)}, palette::kGold.withAlpha(0.8f));
    theme::glow(*form.Halo, {{0, 0}, Vec2(560)}, palette::kSunlight);
}

void addCoinsWon(VictoryForm& form) {
    form.Coins = &theme::box(form.node(), "Coins", {kCentre});
    theme::picture(*form.Coins, "ui/coin_pile", {{0, 80}, {400, 320}});
    form.CoinsText = &theme::label(*form.Coins, {}, {{0, -150}, {400, 150}}, 136);
    form.CoinsText->setWeight(FontWeight::ExtraBold);
}

void addWallet(VictoryForm& form) {
    const auto pill = FormWalletPill::build(form.node());
    form.CoinBar = pill.root;
    form.CoinBar_Coin = pill.icon;
    form.CoinBar_Text = pill.amount;
}

void addProgress(VictoryForm& form) {
    const theme::ProgressBar bar = theme::progressBar(*form.Card, "Progress", kProgress);
    form.Progress = bar.root;
    form.ProgressFill = bar.fill;
    form.Percentage = bar.text;
    form.ProgressCaption = &theme::caption(*bar.root, {}, kProgressCaption);
}

} // namespace

void addVictoryStage(VictoryForm& form, const Phrase& heading) {
    Node& node = form.node();
    Image& shade = theme::backdrop(node).setAlpha(0.9f);
    form.darkCanvas = &shade.node().attach<Canvas>();
    theme::glow(shade.node(), {kCentre, Vec2(2400)}, palette::kPurple.withAlpha(0.6f));
    addLight(form, heading);
    addCoinsWon(form);
    addWallet(form);
    addProgress(form);
}

} // namespace vialmix
