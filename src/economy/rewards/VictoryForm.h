#pragma once

#include "core/localisation/Phrase.h"
#include "ui/forms/DOTweenUIForm.h"

namespace vialmix {

class Image;

/// What the end screens share: fireworks over a dimmed board, the card, ribbon and light of the win
/// view, a turning halo, the coins of the win, which go to the forms' wallet, and a bar that shows
/// the progress towards the prize.
class VictoryForm : public DOTweenUIForm {
public:
    /// The middle of the halo, where the coins, the progress and the prize take turns.
    static constexpr Vec2 kStageCentre{0, 80};
    /// Where the main button lies, near the foot of the card.
    static constexpr Vec2 kButtonPlace{0, -390};

    Canvas* darkCanvas = nullptr;
    /// The card under the ribbon. It opens with the coins, its first content, so that it never
    /// stands empty; the bar lies on it.
    Node* Card = nullptr;
    Node* Halo = nullptr;
    /// The coins won, and their number.
    Node* Coins = nullptr;
    Text* CoinsText = nullptr;
    /// The wallet, its icon and its number.
    Node* CoinBar = nullptr;
    Node* CoinBar_Coin = nullptr;
    Text* CoinBar_Text = nullptr;
    /// The bar that holds `Percentage`, and its fill. It stays on the card while the coins and the
    /// prize take their turns above it.
    Node* Progress = nullptr;
    Image* ProgressFill = nullptr;
    Text* Percentage = nullptr;
    /// Over the bar: what it fills towards. It shows and hides with the bar.
    Text* ProgressCaption = nullptr;

    /// The progress before and after this win, from 0 to 1.
    float prevPercent = 0;
    float currentPercent = 0;
    int coinsToAdd = 0;

    /// Pays at once; the tween only counts the wallet's label up.
    Tween CoinChange(int change) const;

    /// An end screen is left by its buttons only.
    void onBackKey() override {}

protected:
    /// Seconds into the timeline at which the prize appears and the progress fills, and for how
    /// long it fills.
    static constexpr float kProgressTime = 2;
    static constexpr float kFillDuration = 1;
    static constexpr float kPopDuration = 0.5f;

    /// Fades in, starts the fireworks, the sound and the halo, and resets the parts above.
    void OnAnimationIn() override;
    /// Stops the halo and the timeline.
    void onDisable() override;

    /// Draws and pays the coins of the win. Returns the timeline that shows this, to which the form
    /// adds its own steps; the burst starts at the world point `burstFrom`.
    Sequence payWinCoins(Vec2 burstFrom);
    /// Shows `prevPercent` at once, and counts `Percentage` and the bar's fill on to
    /// `currentPercent`.
    Tween countPercentage();
    /// Shrinks the bar away with the label on it.
    Tween hideProgress(float duration) const;
    /// Grows a part to its full size, with an overshoot.
    static Tween popIn(Node& part, float duration = kPopDuration);

private:
    Tween HandleCoins() const;
    void showPercentage(float share) const;

    Tween haloTween;
    Sequence timeline_;
};

/// Builds the parts that `VictoryForm` names on the form's node, under a golden heading. What is
/// added afterwards lies over them.
void addVictoryStage(VictoryForm& form, const Phrase& heading);

} // namespace vialmix
