/*
 * Runs the opening of a match as soon as the view is enabled. `Init` puts up a masked opponent and
 * starts the routine `Act`, which starts the level, counts, reveals the opponent, starts the race
 * and hides the view. The halves slide in meanwhile. The profiles come from `BattleCtr`, and the
 * opponent's data is renewed at the reveal.
 */
#include "challenges/battle/match/VsViewCtr.h"

#include "challenges/battle/BattleCtr.h"
#include "challenges/battle/rank/TierBadges.h"
#include "core/skins/SkinCtr.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/game/Game.h"
#include "ui/motion/GUITanChuActTool.h"

namespace vialmix {

namespace {

/// Leaves a shadow of the avatar that stands in for the opponent.
constexpr Color kUnknownTint = Color::hex(0x3A2050);
constexpr int kCountTo = 3;
constexpr float kLineTime = 0.5f;
/// Seconds from the reveal to the start of the race, and from there until the view is gone.
constexpr float kRevealTime = 2.9f;
constexpr float kLingerTime = 0.1f;

} // namespace

void VsViewCtr::onEnable() {
    Init();
    // `Init` has hidden the badges, so the player's appears once the halves have met.
    slideHalvesIn().onComplete(this, [this] { showPlayerBadge(); });
}

void VsViewCtr::Init() {
    hideTiers(rankObjs);
    playerLabels().show(*BattleCtr::instance->selfData);

    hideTiers(rankObjs_ai);
    tx_ai->setSprite(SkinCtr::instance->battle_txs[0]).setColor(kUnknownTint);
    pn_ai->setText("");
    totalCount_ai->setText("?");
    winRate_ai->setText("?");

    showVersusMark(false);
    startRoutine(Act());
}

void VsViewCtr::Init_AiInfo() {
    PlayerData_Battle& opponent = *BattleCtr::instance->aiData;
    // This must come first: the tier and the labels below are read from the data it sets.
    opponent.SetDataAi();
    showTier(rankObjs_ai, opponent.rung().tier);
    opponentLabels().show(opponent);
    tx_ai->setColor(kWhite);
}

// With a count of three, the reveal comes after 3 seconds, the race starts at 3 + 2.9 = 5.9 and
// the view is gone at 6.
Routine VsViewCtr::Act() {
    Game::current()->setBattleMode(true);
    Game::current()->startLevel();
    for (int digit = 1; digit <= kCountTo; ++digit) {
        time->setText(std::to_string(digit));
        popIn(time->node(), {.maxScale = 1.3f});
        co_await seconds(1);
    }

    Init_AiInfo();
    showVersusMark(true);
    // `showVersusMark` sets the line's width to zero, so the growth has to start after it.
    scaleXTo(vsLine, 1, kLineTime);
    co_await seconds(kRevealTime);

    BattleCtr::instance->Play();
    co_await seconds(kLingerTime);
    node().setActive(false);
}

void VsViewCtr::showVersusMark(bool shown) const {
    quan->setActive(!shown);
    time->node().setActive(!shown);
    vsLine->setScale({0, 1});
    vss->setActive(shown);
}

} // namespace vialmix
